/* Reads "1 2 3" with fscanf through the system's <stdio.h>. Compiled against
 * a host C library's <stdio.h> instead, fscanf is that library's scanner,
 * handed the module's stream: it prints r=-1. */
#include <stdio.h>

int main(void) {
  int a = 0, b = 0, c = 0;
  FILE* in = fopen("three.txt", "r");
  if (in == NULL) {
    printf("scan: no three.txt\n");
    return 1;
  }
  int r = fscanf(in, "%d %d %d", &a, &b, &c);
  fclose(in);
  printf("r=%d %d %d %d\n", r, a, b, c);
  return 0;
}

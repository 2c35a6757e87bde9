/* The host C library's fgets over the same file, built with the host's own
 * compiler and headers: the median of seven passes, after the opening. */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <string.h>
#include <time.h>

static unsigned long long ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (unsigned long long)t.tv_sec * 1000 + (unsigned long long)t.tv_nsec / 1000000;
}

int main(void) {
  static char line[4096];
  unsigned long long t[7], bytes = 0;
  int pass, i, j;
  for (pass = 0; pass < 7; pass++) {
    FILE* file = fopen("lines.dat", "r");
    unsigned long long start;
    if (file == NULL) return 1;
    start = ms();
    while (fgets(line, sizeof line, file) != NULL) bytes += strlen(line);
    t[pass] = ms() - start;
    fclose(file);
  }
  for (i = 1; i < 7; i++)
    for (j = i; j > 0 && t[j - 1] > t[j]; j--) {
      unsigned long long x = t[j];
      t[j] = t[j - 1];
      t[j - 1] = x;
    }
  printf("host fgets %llu ms\n", t[3]);
  return bytes == 0;
}

/*
 * Prints 49, held in a local so a breakpoint can read it.
 */
#include <stdio.h>

static int square(int n) {
  int result = n * n;
  return result; /* the breakpoint */
}

int main(void) {
  printf("square %d\n", square(7));
  return 0;
}

/* A function of the C library's math part, declared by hand as a program
 * that predates <math.h> would: the program links (and prints) the same
 * with -lm and without it. */
#include <stdio.h>

double cbrt(double x);

static volatile double cube = 27.0;

int main(void) {
  printf("%.17g\n", cbrt(cube));
  return 0;
}

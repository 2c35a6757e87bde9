#include <math.h>

/* Not a C99 function: the compiler calls it for a sin and a cos of one
 * argument. */
void sincos(double x, double* s, double* c);
void sincos(double x, double* s, double* c) {
  *s = sin(x);
  *c = cos(x);
}

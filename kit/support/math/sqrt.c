#include "_velk_bits.h"

/* The SSE2 square root is correctly rounded in the current direction. */
double sqrt(double x) {
  if (x < 0) errno = EDOM;
  return __builtin_sqrt(x);
}

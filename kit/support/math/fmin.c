#include "_velk_bits.h"

/* A NaN loses to a number; -0 is taken as below +0. */
double fmin(double x, double y) {
  if (x != x || y != y) return x != x && y != y ? _velk_nan_of(x, y) : x != x ? y : x;
  if (x == y) return _velk_bits(x) & _VELK_SIGN ? x : y;
  return x < y ? x : y;
}

#include "_velk_bits.h"

/* The float difference of two floats, rounded once from the exact double
 * one (x - y of floats is exact in double). */
float fdimf(float x, float y) {
  float d;
  if (x != x || y != y) return _velk_nan_of_floats(x, y);
  if (!(x > y)) return 0.0f;
  d = (float)((double)x - (double)y);
  if (__builtin_isinf(d) && !__builtin_isinf(x) && !__builtin_isinf(y)) errno = ERANGE;
  return d;
}

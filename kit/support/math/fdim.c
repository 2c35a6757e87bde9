#include "_velk_bits.h"

/* x - y when x is above y, else +0; the difference may overflow. */
double fdim(double x, double y) {
  double d;
  if (x != x || y != y) return _velk_nan_of(x, y);
  if (!(x > y)) return 0.0;
  d = x - y;
  if (__builtin_isinf(d) && !__builtin_isinf(x) && !__builtin_isinf(y)) errno = ERANGE;
  return d;
}

#include "_velk_bits.h"

/* One step on the bits: the representation of a double's magnitude counts
 * its values in order, so +-1 on it is the next one out or in. A step into
 * the subnormals or to zero is an underflow, one to infinity an overflow. */
double nextafter(double x, double y) {
  _velk_u64 bits = _velk_bits(x);
  double next;
  if (x != x || y != y) return _velk_nan_of(x, y);
  if (x == y) return y;
  if (x == 0) bits = (_velk_bits(y) & _VELK_SIGN) | 1;
  else if ((x < y) == !(bits & _VELK_SIGN)) ++bits;
  else --bits;
  next = _velk_double(bits);
  if (__builtin_isinf(next) || (bits & ~_VELK_SIGN) < _VELK_HIDDEN) errno = ERANGE;
  return next;
}

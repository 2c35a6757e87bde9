#include "_velk_bits.h"

float nextafterf(float x, float y) {
  _velk_u32 bits = _velk_float_bits(x);
  float next;
  if (x != x || y != y) return _velk_nan_of_floats(x, y);
  if (x == y) return y;
  if (x == 0) bits = (_velk_float_bits(y) & 0x80000000u) | 1;
  else if ((x < y) == !(bits & 0x80000000u)) ++bits;
  else --bits;
  next = _velk_float(bits);
  if (__builtin_isinf(next) || (bits & 0x7fffffffu) < 0x00800000u) errno = ERANGE;
  return next;
}

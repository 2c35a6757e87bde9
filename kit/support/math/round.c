#include "_velk_bits.h"

/* Half away from zero: adding half a unit to the magnitude and clearing the
 * fraction, on the bits. */
double round(double x) {
  _velk_u64 bits = _velk_bits(x), fraction;
  int e = _velk_biased_exponent(bits) - 1023;
  if (e >= 52) return _velk_itself(x);
  if (e < 0) return _velk_double((bits & _VELK_SIGN) | (e == -1 ? _velk_bits(1.0) : 0));
  fraction = _VELK_FRACTION >> e;
  bits += (fraction + 1) >> 1;
  return _velk_double(bits & ~fraction);
}

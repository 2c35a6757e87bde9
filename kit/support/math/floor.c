#include "_velk_bits.h"

/* On the bits: a negative x with a fraction moves one unit away from zero
 * (the carry may reach the exponent, which is right), then the fraction is
 * cleared. */
double floor(double x) {
  _velk_u64 bits = _velk_bits(x), fraction;
  int e = _velk_biased_exponent(bits) - 1023;
  if (e >= 52) return _velk_itself(x);
  if (e < 0) {
    if ((bits & ~_VELK_SIGN) == 0 || !(bits & _VELK_SIGN)) return _velk_double(bits & _VELK_SIGN);
    return -1.0;
  }
  fraction = _VELK_FRACTION >> e;
  if ((bits & fraction) == 0) return x;
  if (bits & _VELK_SIGN) bits += fraction + 1;
  return _velk_double(bits & ~fraction);
}

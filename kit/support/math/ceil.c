#include "_velk_bits.h"

/* floor's mirror: a positive x with a fraction moves one unit up. */
double ceil(double x) {
  _velk_u64 bits = _velk_bits(x), fraction;
  int e = _velk_biased_exponent(bits) - 1023;
  if (e >= 52) return _velk_itself(x);
  if (e < 0) {
    if ((bits & ~_VELK_SIGN) == 0 || (bits & _VELK_SIGN)) return _velk_double(bits & _VELK_SIGN);
    return 1.0;
  }
  fraction = _VELK_FRACTION >> e;
  if ((bits & fraction) == 0) return x;
  if (!(bits & _VELK_SIGN)) bits += fraction + 1;
  return _velk_double(bits & ~fraction);
}

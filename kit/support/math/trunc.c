#include "_velk_bits.h"

/* Clears the fraction bits below the units: no arithmetic, so no rounding
 * mode matters. */
double trunc(double x) {
  _velk_u64 bits = _velk_bits(x);
  int e = _velk_biased_exponent(bits) - 1023;
  if (e >= 52) return _velk_itself(x); /* integral, infinite or NaN (quieted) */
  if (e < 0) return _velk_double(bits & _VELK_SIGN);
  return _velk_double(bits & ~(_VELK_FRACTION >> e));
}

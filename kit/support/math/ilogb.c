#include <limits.h>

#include "_velk_bits.h"

/* The exponent of x, subnormals counted as if normalised. Zero, the
 * infinities and NaNs have none: a domain error. */
int ilogb(double x) {
  _velk_u64 bits = _velk_bits(x) & ~_VELK_SIGN;
  int biased = _velk_biased_exponent(bits);
  if (bits == 0 || biased == 0x7ff) {
    errno = EDOM;
    return bits == 0 ? FP_ILOGB0 : biased == 0x7ff && (bits & _VELK_FRACTION) ? FP_ILOGBNAN : INT_MAX;
  }
  if (biased == 0) return -1023 - __builtin_clzll(bits) + 12;
  return biased - 1023;
}

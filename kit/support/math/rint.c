#include "_velk_bits.h"

/* The integer nearest x in the current rounding direction. Below 2^52,
 * adding and taking away 2^52 (with x's sign) rounds x once at the units,
 * as the direction says; the sign of a zero result is x's. */
double rint(double x) {
  const double big = 0x1p52;
  double shifted;
  if (!(__builtin_fabs(x) < big)) return _velk_itself(x);
  if (x >= 0) shifted = (x + big) - big;
  else shifted = (x - big) + big;
  return __builtin_copysign(shifted, x);
}

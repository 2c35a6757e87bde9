#include "_velk_fused.h"

/* Where an operand is zero, infinite or NaN the plain expression is exact
 * until its one rounding (a zero product is exact), and it gives the
 * special values and signs of zeros.
 *
 * fma sets no errno: compilers take it for a function of its arguments
 * alone, which may keep a caller's errno in a register across the call, and
 * ISO C lets its errors go unreported ("may occur"). */
double fma(double x, double y, double z) {
  static const struct _velk_format binary64 = {53, -1074, 1023, 11, _VELK_SIGN};
  /* A product that rounds to zero keeps its sign: z, a zero, is not added. */
  if (z == 0 && x != 0 && y != 0 && __builtin_isfinite(x) && __builtin_isfinite(y)) return x * y;
  if (x != x || y != y || z != z) return _velk_nan_of(x != x ? x : y, y != y ? y : z);
  /* An infinite z with a finite product is z, even where x * y overflows. */
  if (__builtin_isinf(z) && __builtin_isfinite(x) && __builtin_isfinite(y)) return z;
  if (x == 0 || y == 0 || z == 0 || !__builtin_isfinite(x) || !__builtin_isfinite(y) || !__builtin_isfinite(z)) {
    return x * y + z;
  }
  return _velk_double(_velk_fused(x, y, z, &binary64));
}

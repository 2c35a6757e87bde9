#include "_velk_bits.h"

/* ilogb as a double: -inf for zero (a pole), +inf for the infinities. */
double logb(double x) {
  if (x != x) return x + x;
  if (__builtin_isinf(x)) return __builtin_fabs(x);
  if (x == 0) {
    errno = ERANGE;
    return -__builtin_huge_val();
  }
  return (double)ilogb(x);
}

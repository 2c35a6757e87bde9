#include "_velk_bits.h"

/* The integral part is trunc(x); the fraction x - trunc(x) is exact (Sterbenz)
 * and keeps x's sign, also when it is zero or x is infinite. */
double modf(double x, double* integral) {
  double whole = trunc(x);
  *integral = whole;
  if (x != x) return x;
  if (x == whole) return _velk_double(_velk_bits(x) & _VELK_SIGN);
  return x - whole;
}

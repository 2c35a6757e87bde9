#include "_velk_bits.h"

/* In double x * 2^n is exact for |n| <= 400 (beyond, the float result is
 * the same as at 400); converting it to float is the one rounding. */
float scalbnf(float x, int n) {
  double exact;
  float result;
  if (x != x) return x + x;
  if (x == 0 || __builtin_isinf(x) || n == 0) return x;
  n = n > 400 ? 400 : n < -400 ? -400 : n;
  exact = scalbn((double)x, n);
  result = (float)exact;
  if (__builtin_isinf(result) || (__builtin_fabsf(result) < 0x1p-126f && (double)result != exact)) errno = ERANGE;
  return result;
}

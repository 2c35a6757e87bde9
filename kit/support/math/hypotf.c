#include "_velk_math.h"

/* In double the squares of floats are exact and their sum can neither
 * overflow nor underflow: sqrt of the sum rounded once errs by 2^-52
 * relative, and the float result by one rounding more. */
float hypotf(float x, float y) {
  if (__builtin_isinf(x) || __builtin_isinf(y))
    return __builtin_inff();
  double a = x, b = y;
  return vm_float_result(vm_sqrt(a * a + b * b), x);
}

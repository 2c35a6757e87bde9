#include "_velk_math.h"

/* x^y = e^(y log x) for positive finite x and finite y: log x errs by 2^-50
 * relative, the product by 2^-53, and while the result is a finite float
 * |y log x| < 104, so the exponent errs by below 2^-45. The rest (x <= 0,
 * x == 1, y == 0, infinities, NaNs) is the double form's. */
float powf(float x, float y) {
  if (x > 0 && x < __builtin_inff() && x != 1.0f && y != 0 && __builtin_fabsf(y) < __builtin_inff()) {
    double z = (double)y * vm_logf_core(x);
    if (vm_fabs(z) < 150.0)
      return vm_float_result_tiny(vm_expf_core(z), x);
  }
  double r = pow((double)x, (double)y);
  return vm_float_result_tiny(r, __builtin_isinf(y) ? y : x);
}

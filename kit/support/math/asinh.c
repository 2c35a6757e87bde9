#include "_velk_math.h"

/* asinh |x| = log(|x| + sqrt(x^2 + 1)), the argument of the log a pair
 * (exact square, pair square root and sum): near 0 the log's reduction sees
 * its distance from 1 to 2^-104. Above 2^28, log|x| + ln 2 (the rest,
 * 1/(4 x^2), is below 2^-58). */
double asinh(double x) {
  double a = vm_fabs(x);
  if (a < 0x1p-26)
    return x; /* x - x^3/6 rounds to x */
  if (!(a < __builtin_inf()))
    return x + x;
  vm_pair l;
  if (a > 0x1p28) {
    l = vm_log_fast(a, 0.0);
    vm_pair t = vm_fast_two_sum(l.hi, VM_LN2_HI); /* log x > 19 > ln 2 */
    l = vm_pair_of(t.hi, t.lo + l.lo + VM_LN2_LO);
  } else {
    vm_pair s = vm_sqrt_pair(vm_add_d(vm_two_prod(a, a), 1.0));
    vm_pair w = vm_add_d(s, a);
    l = vm_log_fast(w.hi, w.lo);
  }
  return vm_copysign(l.hi + l.lo, x);
}

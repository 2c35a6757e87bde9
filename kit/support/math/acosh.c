#include "_velk_math.h"

/* acosh x = log(x + sqrt(x^2 - 1)), x^2 - 1 exact as a pair (so that near
 * 1 the square root keeps its bits); above 2^28, log x + ln 2. */
double acosh(double x) {
  if (!(x >= 1.0))
    return x != x ? x + x : vm_set_errno(__builtin_nan(""), EDOM);
  if (x == 1.0)
    return 0.0;
  if (x == __builtin_inf())
    return x;
  vm_pair l;
  if (x > 0x1p28) {
    l = vm_log_fast(x, 0.0);
    vm_pair t = vm_fast_two_sum(l.hi, VM_LN2_HI); /* log x > 19 > ln 2 */
    l = vm_pair_of(t.hi, t.lo + l.lo + VM_LN2_LO);
  } else {
    vm_pair s = vm_sqrt_pair(vm_add_d(vm_two_prod(x, x), -1.0));
    vm_pair w = vm_add_d(s, x);
    l = vm_log_fast(w.hi, w.lo);
  }
  return l.hi + l.lo;
}

#include "_velk_math.h"

/* sqrt(1 - x^2) as a pair: x^2 is an exact product, 1 minus its high part
 * exact by Sterbenz above 1/2 and an exact pair sum below. */
static inline vm_pair one_minus_square_root(double a) {
  vm_pair p = vm_two_prod(a, a);
  vm_pair d = vm_add_d(vm_two_sum(1.0, -p.hi), -p.lo);
  return d.hi > 0 ? vm_sqrt_pair(d) : vm_pair_of(0.0, 0.0);
}

/* asin x = atan(x / sqrt(1 - x^2)), or pi/2 - atan(sqrt(1 - x^2) / x)
 * when that quotient would exceed 1. */
double asin(double x) {
  double a = vm_fabs(x);
  if (a < 0x1p-26)
    return x; /* x + x^3/6 rounds to x */
  if (!(a <= 1.0))
    return x != x ? x + x : vm_set_errno(__builtin_nan(""), EDOM);
  vm_pair s = one_minus_square_root(a);
  vm_pair angle;
  if (a <= s.hi) {
    angle = vm_atan_core2(a, 0.0, s.hi, s.lo);
  } else {
    vm_pair phi = vm_atan_core2(s.hi, s.lo, a, 0.0);
    vm_pair h = vm_two_sum(VM_PI_2_HI, -phi.hi);
    angle = vm_pair_of(h.hi, h.lo + VM_PI_2_LO - phi.lo);
  }
  return vm_copysign(angle.hi + angle.lo, x);
}

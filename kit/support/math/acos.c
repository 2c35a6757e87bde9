#include "_velk_math.h"

static inline vm_pair one_minus_square_root(double a) {
  vm_pair p = vm_two_prod(a, a);
  vm_pair d = vm_add_d(vm_two_sum(1.0, -p.hi), -p.lo);
  return d.hi > 0 ? vm_sqrt_pair(d) : vm_pair_of(0.0, 0.0);
}

/* acos x = atan(sqrt(1 - x^2) / x), and pi minus that for negative x;
 * sqrt(1 - x^2) is an exact pair's square root (see asin). */
double acos(double x) {
  double a = vm_fabs(x);
  if (!(a <= 1.0))
    return x != x ? x + x : vm_set_errno(__builtin_nan(""), EDOM);
  if (a < 0x1p-55)
    return VM_PI_2_HI; /* pi/2 - x rounds to it */
  vm_pair angle = vm_atan_ratio(one_minus_square_root(a), vm_pair_of(a, 0.0));
  if (x < 0)
    angle = vm_add(vm_pair_of(VM_PI_HI, VM_PI_LO), vm_neg(angle));
  return angle.hi;
}

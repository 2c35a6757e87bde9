#include "_velk_math.h"

/* 1 - x^2 exactly as a pair (x^2 an exact product; 1 - its high part exact
 * by Sterbenz above 1/2, a pair sum below), its square root as a pair. */
static inline vm_pair one_minus_square_root(double a) {
  vm_pair p = vm_two_prod(a, a);
  vm_pair d = vm_add_d(vm_two_sum(1.0, -p.hi), -p.lo);
  return d.hi > 0 ? vm_sqrt_pair(d) : vm_pair_of(0.0, 0.0);
}

/* asin x = atan(x / sqrt(1 - x^2)). */
double asin(double x) {
  double a = vm_fabs(x);
  if (a < 0x1p-26)
    return x; /* x + x^3/6 rounds to x */
  if (!(a <= 1.0))
    return x != x ? x + x : vm_set_errno(__builtin_nan(""), EDOM);
  vm_pair angle = vm_atan_ratio(vm_pair_of(a, 0.0), one_minus_square_root(a));
  return vm_copysign(angle.hi, x);
}

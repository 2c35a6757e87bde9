#include "_velk_math.h"

static inline vm_pair one_minus_square_root(double a) {
  vm_pair p = vm_two_prod(a, a);
  vm_pair d = vm_add_d(vm_two_sum(1.0, -p.hi), -p.lo);
  return d.hi > 0 ? vm_sqrt_pair(d) : vm_pair_of(0.0, 0.0);
}

/* acos x = atan(sqrt(1 - x^2) / |x|), or pi/2 - atan(|x| / sqrt(1 - x^2))
 * when that quotient would exceed 1; pi minus it for negative x (see asin
 * for the square root). */
double acos(double x) {
  double a = vm_fabs(x);
  if (!(a <= 1.0))
    return x != x ? x + x : vm_set_errno(__builtin_nan(""), EDOM);
  if (a < 0x1p-55)
    return VM_PI_2_HI; /* pi/2 - x rounds to it */
  vm_pair s = one_minus_square_root(a);
  /* angle = base + sign phi: phi, pi/2 - phi, pi - phi, pi/2 + phi */
  static const double base[4][3] = {{0.0, 0.0, 1.0},
                                    {VM_PI_2_HI, VM_PI_2_LO, -1.0},
                                    {VM_PI_HI, VM_PI_LO, -1.0},
                                    {VM_PI_2_HI, VM_PI_2_LO, 1.0}};
  int swap = s.hi > a;
  const double* B = base[swap | (x < 0) << 1];
  vm_pair phi = swap ? vm_atan_core2(a, 0.0, s.hi, s.lo) : vm_atan_core2(s.hi, s.lo, a, 0.0);
  vm_pair h = vm_two_sum(B[0], B[2] * phi.hi);
  return h.hi + (h.lo + B[1] + B[2] * phi.lo);
}

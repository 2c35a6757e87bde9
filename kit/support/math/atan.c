#include "_velk_math.h"

/* Above 1, atan x = pi/2 - atan(1/x). */
double atan(double x) {
  double ax = vm_fabs(x);
  if (ax < 0x1p-27)
    return x; /* x - x^3/3 rounds to x */
  if (!(ax < 0x1p54))
    return x != x ? x + x : vm_copysign(VM_PI_2_HI, x); /* pi/2 - 1/x rounds to it */
  vm_pair a;
  if (ax <= 1.0) {
    a = vm_atan_core(ax, 1.0);
  } else {
    a = vm_atan_core(1.0, ax);
    vm_pair h = vm_two_sum(VM_PI_2_HI, -a.hi);
    a = vm_pair_of(h.hi, h.lo + VM_PI_2_LO - a.lo);
  }
  return vm_copysign(a.hi + a.lo, x);
}

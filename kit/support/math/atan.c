#include "_velk_math.h"

/* Above 1, atan x = pi/2 - atan(1/x), with 1/x a pair. */
double atan(double x) {
  double ax = vm_fabs(x);
  if (ax < 0x1p-27)
    return x; /* x - x^3/3 rounds to x */
  if (!(ax < 0x1p54))
    return x != x ? x + x : vm_copysign(VM_PI_2_HI, x); /* pi/2 - 1/x rounds to it */
  vm_pair a;
  if (ax <= 1.0)
    a = vm_atan_pair(vm_pair_of(ax, 0.0));
  else
    a = vm_add(vm_pair_of(VM_PI_2_HI, VM_PI_2_LO), vm_neg(vm_atan_pair(vm_div(vm_pair_of(1.0, 0.0), vm_pair_of(ax, 0.0)))));
  return vm_copysign(a.hi, x);
}

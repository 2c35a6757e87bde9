#include "_velk_math.h"

/* x = K pi/128 + r: with s, c = sin, cos(a + r) as pairs, tan x is s / c in
 * even quadrants and -c / s in odd ones (see sin). */
double tan(double x) {
  double ax = vm_fabs(x);
  if (ax < 0x1p-27)
    return x; /* x + x^3/3 rounds to x */
  if (!(ax < __builtin_inf()))
    return x != x ? x + x : vm_set_errno(__builtin_nan(""), EDOM);
  vm_pair r;
  int K = vm_reduce(x, &r);
  vm_angle a = vm_angle_split(r, K);
  vm_pair s = vm_trig_of(&a, 0), c = vm_trig_of(&a, 1);
  s = vm_fast_two_sum(s.hi, s.lo);
  c = vm_fast_two_sum(c.hi, c.lo);
  vm_pair t = (K >> 6) & 1 ? vm_neg(vm_div(c, s)) : vm_div(s, c);
  return t.hi;
}

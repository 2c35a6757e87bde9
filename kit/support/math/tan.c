#include "_velk_math.h"

/* sin r / cos r as pairs (or -cos r / sin r in odd quadrants). */
double tan(double x) {
  double ax = vm_fabs(x);
  if (ax < 0x1p-27)
    return x; /* x + x^3/3 rounds to x */
  if (!(ax < __builtin_inf()))
    return x != x ? x + x : vm_set_errno(__builtin_nan(""), EDOM);
  vm_pair r, s, c;
  int q = vm_reduce(x, &r);
  vm_sincos_pair(r, &s, &c);
  vm_pair t = q & 1 ? vm_neg(vm_div(c, s)) : vm_div(s, c);
  return t.hi;
}

#include "_velk_math.h"

double cos(double x) {
  double ax = vm_fabs(x);
  if (ax < 0x1p-27)
    return 1.0; /* 1 - x^2/2 rounds to 1 */
  if (!(ax < __builtin_inf()))
    return x != x ? x + x : vm_set_errno(__builtin_nan(""), EDOM);
  vm_pair r, s, c;
  int q = vm_reduce(x, &r);
  vm_sincos_pair(r, &s, &c);
  static const double sign[4] = {1.0, -1.0, -1.0, 1.0};
  return sign[q] * (q & 1 ? s.hi : c.hi);
}

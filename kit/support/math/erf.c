#include "_velk_erf_gamma.h"

/* Below 1 the Taylor series on pairs; from 1 on, 1 - erfc(x) with erfc(x)
 * <= 0.16 scaled; from 6 on, erf(x) rounds to 1 (erfc(6) < 2^-55). Odd.
 * One rounding at the end: within 0.5 + 2^-6 ulp. */
static double erf_to_nearest(double x) {
  double a = vm_fabs(x);
  if (x != x) return x + x;
  if (a < 1) {
    vm_pair e;
    if (a < 0x1p-1000) {
      /* 2/sqrt(pi) x: scaled up first, so that a subnormal result rounds
       * once. */
      double r = (x * 0x1p100 * 0x1.20dd750429b6dp0) * 0x1p-100;
      if (r != 0 && vm_fabs(r) < 0x1p-1022) errno = ERANGE;
      return r;
    }
    e = _velk_erf_small(x);
    return e.hi + e.lo;
  }
  if (a >= 6) return vm_copysign(1.0, x);
  {
    int k;
    vm_pair c = _velk_erfc_scaled(a, &k);
    vm_pair r = vm_add_d(vm_neg(vm_pair_of(c.hi * vm_pow2(k), c.lo * vm_pow2(k))), 1.0);
    return vm_copysign(r.hi + r.lo, x);
  }
}

double erf(double x) {
  unsigned control = _velk_sse_enter(&x);
  double r = erf_to_nearest(x);
  _velk_sse_leave(control, &r);
  return r;
}

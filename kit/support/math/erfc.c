#include "_velk_erf_gamma.h"

/* Below 1/2, 1 - erf(x) with erf(x) <= 0.53 as a pair; from 1/2 on, the
 * scaled exp(-x^2) g(x); beyond 27.25 the result is below half the smallest
 * subnormal. Left of 0, 2 - erfc(-x). One rounding at the end: within
 * 0.5 + 2^-6 ulp. */
static double erfc_to_nearest(double x) {
  double a = vm_fabs(x);
  if (x != x) return x + x;
  if (a < 0.5) {
    vm_pair e = x == 0 ? vm_pair_of(0, 0) : _velk_erf_small(x);
    vm_pair r = vm_add_d(vm_neg(e), 1.0);
    return r.hi + r.lo;
  }
  if (x == __builtin_inf()) return 0;
  if (x >= 27.25) return vm_set_errno(0x1p-1000 * 0x1p-1000, ERANGE);
  if (x <= -6) return 2.0; /* 2 - erfc(-x), rounded */
  {
    int k;
    vm_pair e = _velk_erfc_scaled(a, &k);
    if (x < 0) {
      vm_pair r = vm_add_d(vm_neg(vm_pair_of(e.hi * vm_pow2(k), e.lo * vm_pow2(k))), 2.0);
      return r.hi + r.lo;
    }
    return vm_exp_finish(e, k);
  }
}

double erfc(double x) {
  unsigned control = _velk_sse_enter(&x);
  double r = erfc_to_nearest(x);
  _velk_sse_leave(control, &r);
  return r;
}

#include "_velk_erf_gamma.h"

/* gamma(x) = +-exp(lgamma(x)): the exponent's pair errs by less than 2^-56
 * absolutely wherever the result is finite, which the exp kernel turns into
 * a relative error: within 0.5 + 2^-3 ulp after the one rounding. The
 * factorials are exact. */
static const double factorials[] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800, 39916800, 479001600,
                                    6227020800.0, 87178291200.0, 1307674368000.0, 20922789888000.0,
                                    355687428096000.0, 6402373705728000.0, 121645100408832000.0,
                                    2432902008176640000.0, 51090942171709440000.0, 1124000727777607680000.0};

static double tgamma_to_nearest(double x) {
  int negative, k;
  vm_pair l, e;
  double r;
  if (x != x) return x + x;
  if (x == 0) return vm_set_errno(1 / x, ERANGE);
  if (__builtin_isinf(x)) return x > 0 ? x : vm_set_errno((x - x) / (x - x), EDOM);
  if (x == trunc(x)) {
    if (x < 0) return vm_set_errno((x - x) / (x - x), EDOM);
    if (x <= 23) return factorials[(int)x - 1];
  }
  if (x > 171.7) return vm_set_errno(__builtin_inf(), ERANGE);
  l = _velk_lgamma_pair(x, &negative);
  if (l.hi < -760) r = vm_set_errno(0x1p-1000 * 0x1p-1000, ERANGE);
  else {
    e = vm_exp_kernel(l.hi, l.lo, &k);
    r = vm_exp_finish(e, k);
  }
  return negative ? -r : r;
}

double tgamma(double x) {
  unsigned control = _velk_sse_enter(&x);
  double r = tgamma_to_nearest(x);
  _velk_sse_leave(control, &r);
  return r;
}

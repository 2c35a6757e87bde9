#include "_velk_erf_gamma.h"

/* x times the Taylor series of erf(x) / x in u = x^2, with u an exact pair
 * (Dekker's product): |x| < 1 keeps the terms after the 21st below 2^-66
 * of the sum. The terms from n = 4 on are summed in doubles (relative error
 * 2^-49 in a part below 2^-7.7 of the sum), the last four steps on pairs
 * (2^-104 each): about 2^-56 in all. */
vm_pair _velk_erf_small(double x) {
  vm_pair u = vm_two_prod(x, x), acc;
  /* The terms from n = 4 on weigh below 1/200 of the sum: in doubles. */
  double tail = _velk_erf_series[20][0];
  int n;
  for (n = 19; n >= 4; --n) tail = tail * u.hi + _velk_erf_series[n][0];
  acc = vm_pair_of(tail, 0);
  for (; n >= 0; --n) acc = vm_add(vm_mul(acc, u), vm_pair_of(_velk_erf_series[n][0], _velk_erf_series[n][1]));
  return vm_mul_d(acc, x);
}

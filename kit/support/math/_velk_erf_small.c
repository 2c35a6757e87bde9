#include "_velk_special.h"

/* x times the Taylor series of erf(x) / x in u = x^2, summed on pairs with
 * u exact (Dekker's product): |x| < 1 keeps the terms after the 21st below
 * 2^-66 of the sum, and each pair step errs by about 2^-104. */
vm_pair _velk_erf_small(double x) {
  vm_pair u = vm_two_prod(x, x), acc = vm_pair_of(_velk_erf_series[20][0], _velk_erf_series[20][1]);
  int n;
  for (n = 19; n >= 0; --n) acc = vm_add(vm_mul(acc, u), vm_pair_of(_velk_erf_series[n][0], _velk_erf_series[n][1]));
  return vm_mul_d(acc, x);
}

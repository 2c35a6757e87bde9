#include "_velk_math.h"

/* 2^x = exp(x ln 2), with x ln 2 formed as a pair (error 2^-96 absolute
 * over the whole range), so that integers give exact powers of two. */
double exp2(double x) {
  if (!(vm_fabs(x) < 1100.0)) {
    if (x != x)
      return x + x;
    if (x > 0)
      return x == __builtin_inf() ? x : vm_set_errno(__builtin_inf(), ERANGE);
    return x == -__builtin_inf() ? 0.0 : vm_set_errno(0.0, ERANGE);
  }
  vm_pair z = vm_mul_d(vm_pair_of(VM_LN2_HI, VM_LN2_LO), x);
  int k;
  vm_pair e = vm_exp_kernel(z.hi, z.lo, &k);
  return vm_exp_finish(e, k);
}

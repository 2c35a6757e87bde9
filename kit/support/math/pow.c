#include "_velk_math.h"

enum { NOT_INTEGER, ODD, EVEN };

static int integer_kind(double y) {
  uint64_t b = vm_bits(y);
  int e = (int)((b >> 52) & 0x7FF) - 1023;
  if (e < 0)
    return y == 0 ? EVEN : NOT_INTEGER;
  if (e >= 53)
    return EVEN;
  uint64_t frac = b & ((1ull << (52 - e)) - 1) & 0x000FFFFFFFFFFFFFull;
  if (frac)
    return NOT_INTEGER;
  return e == 0 || ((b >> (52 - e)) & 1) ? ODD : EVEN;
}

/* Zero, infinite and NaN operands (x == 1 and y == 0 are handled before). */
static double pow_special(double x, double y) {
  if (x != x || y != y)
    return vm_nan2(x, y);
  double ax = vm_fabs(x);
  int kind = integer_kind(y);
  if (y == __builtin_inf() || y == -__builtin_inf()) {
    if (ax == 1.0)
      return 1.0;
    return (ax > 1.0) == (y > 0) ? __builtin_inf() : 0.0;
  }
  if (x == 0) { /* a pole below 0 */
    if (y < 0)
      return vm_set_errno(kind == ODD ? 1.0 / x : __builtin_inf(), ERANGE);
    return kind == ODD ? x : 0.0;
  }
  /* x infinite */
  double r = y > 0 ? __builtin_inf() : 0.0;
  if (x < 0 && kind == ODD)
    r = -r;
  return r;
}

/* x^y = exp(y log|x|): log|x| is a pair with a relative error below 2^-64,
 * y log|x| a pair (exact product plus y times the low part); |y log x| is
 * below 746 wherever the result is finite and nonzero, so the exponent errs
 * by less than 2^-54.5 absolute, the kernel adds 2^-62: the result is
 * within 0.5 + 0.05 ulp. */
double pow(double x, double y) {
  if (y == 0 || x == 1.0)
    return 1.0;
  double ax = vm_fabs(x);
  if (!(ax > 0 && ax < __builtin_inf()) || !(vm_fabs(y) < __builtin_inf()))
    return pow_special(x, y);
  double sign = 1.0;
  if (x < 0) {
    int kind = integer_kind(y);
    if (kind == NOT_INTEGER)
      return vm_set_errno(__builtin_nan(""), EDOM);
    if (kind == ODD)
      sign = -1.0;
  }
  if (ax == 1.0)
    return sign; /* x == -1 */
  int grows = (ax > 1.0) == (y > 0);
  if (vm_fabs(y) > 0x1p64) /* |log |x|| >= 2^-53 for |x| != 1: far out of range */
    return vm_set_errno(grows ? sign * __builtin_inf() : sign * 0.0, ERANGE);
  vm_pair l = vm_log_pair(ax, 0.0);
  vm_pair z = vm_two_prod(y, l.hi);
  z = vm_fast_two_sum(z.hi, z.lo + y * l.lo);
  if (z.hi > 709.8)
    return vm_set_errno(sign * __builtin_inf(), ERANGE);
  if (z.hi < -745.2)
    return vm_set_errno(sign * 0.0, ERANGE);
  int k;
  vm_pair e = vm_exp_kernel(z.hi, z.lo, &k);
  return sign * vm_exp_finish(e, k);
}

#include "_velk_math.h"

/* 1 + x is formed exactly as a pair, and its log taken as a pair: near 0
 * the log's reduction sees r = x exactly. */
double log1p(double x) {
  double ax = vm_fabs(x);
  if (ax < 0x1p-54)
    return x; /* x - x^2/2 rounds to x */
  if (!(x > -1.0 && x < __builtin_inf())) {
    if (x != x)
      return x + x;
    if (x == -1.0)
      return vm_set_errno(-__builtin_inf(), ERANGE);
    return x < 0 ? vm_set_errno(__builtin_nan(""), EDOM) : x;
  }
  vm_pair u = vm_two_sum(1.0, x);
  vm_pair l = vm_log_fast(u.hi, u.lo);
  return l.hi + l.lo;
}

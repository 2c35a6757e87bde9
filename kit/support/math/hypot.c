#include "_velk_math.h"

/* With a >= b the magnitudes, scaled by 2^-e so that a is in [1, 2): a^2 +
 * b^2 is an exact pair sum of exact products (nothing under- or overflows),
 * its square root a pair; scaled back once (between 2^-450 and 2^450 the
 * squares need no scaling: their low parts stay above 2^-1000). Beyond a factor 2^60 the
 * result is a (b^2/(2a) is below half an ulp). An infinite operand gives
 * infinity even beside a NaN. */
double hypot(double x, double y) {
  double a = vm_fabs(x), b = vm_fabs(y);
  if (a == __builtin_inf() || b == __builtin_inf())
    return __builtin_inf();
  if (a != a || b != b)
    return vm_nan2(x, y);
  if (a < b) {
    double t = a;
    a = b;
    b = t;
  }
  if (b == 0 || b < a * 0x1p-60)
    return a + b;
  if (a < 0x1p450 && b > 0x1p-450) { /* the squares are normal: no scaling */
    vm_pair r = vm_sqrt_pair(vm_add(vm_two_prod(a, a), vm_two_prod(b, b)));
    return r.hi;
  }
  int e = (int)(vm_bits(a) >> 52) - 1023;
  if (e == -1023) /* subnormal */
    e = (int)(vm_bits(a * 0x1p54) >> 52) - 1023 - 54;
  a = vm_scale(a, -e); /* exact: both stay normal */
  b = vm_scale(b, -e);
  vm_pair s = vm_add(vm_two_prod(a, a), vm_two_prod(b, b));
  vm_pair r = vm_sqrt_pair(s);
  double h = vm_scale(r.hi, e);
  if (h == __builtin_inf())
    return vm_set_errno(h, ERANGE);
  if (h < 0x1p-1022)
    return vm_scale_tiny(r, e);
  return h;
}

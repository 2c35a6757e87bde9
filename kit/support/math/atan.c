#include "_velk_math.h"

/* Up to 1, the Taylor kernel; above, atan x = pi/2 - atan w, w = 1/x as a
 * pair: w rounded, its product by x exact (Dekker) and 1 - w x (exact:
 * Sterbenz, then a difference of two numbers below 2^-51) divided by x for
 * the low part. pi/2 - atan w (at most pi/4) is an exact pair sum plus the
 * low parts: within 0.5 + 0.03 ulp. */
double atan(double x) {
  double ax = vm_fabs(x);
  if (ax < 0x1p-27)
    return x; /* x - x^3/3 rounds to x */
  if (!(ax < 0x1p54))
    return x != x ? x + x : vm_copysign(VM_PI_2_HI, x); /* pi/2 - 1/x rounds to it */
  double angle;
  if (ax <= 1.0) {
    vm_pair a = vm_atan_taylor(ax, 0.0);
    angle = a.hi + a.lo;
  } else {
    double w = 1.0 / ax;
    vm_pair p = vm_two_prod(w, ax);
    double wl = ((1.0 - p.hi) - p.lo) * w;
    vm_pair a = vm_atan_taylor(w, wl);
    vm_pair h = vm_fast_two_sum(VM_PI_2_HI, -a.hi);
    angle = h.hi + ((h.lo + VM_PI_2_LO) - a.lo);
  }
  return vm_copysign(angle, x);
}

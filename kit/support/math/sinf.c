#include "_velk_math.h"

float sinf(float x) {
  float ax = __builtin_fabsf(x);
  if (ax < 0x1p-12f)
    return x; /* x - x^3/6 rounds to x */
  if (!(ax < 0x1p20f))
    return (float)sin((double)x); /* huge, infinite or NaN */
  double s, c;
  int q = vm_sincosf_core(x, &s, &c);
  double v = q & 1 ? c : s; /* sin r, cos r, -sin r, -cos r */
  return (float)(q & 2 ? -v : v);
}

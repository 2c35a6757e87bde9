#include "_velk_math.h"

float logf(float x) {
  if (!(x > 0 && x < __builtin_inff()))
    return (float)log((double)x); /* its errors and special values */
  return (float)vm_logf_core(x);
}

#include "_velk_math.h"

float powf(float x, float y) {
  double r = pow((double)x, (double)y);
  return vm_float_result_tiny(r, __builtin_isinf(y) ? y : x);
}

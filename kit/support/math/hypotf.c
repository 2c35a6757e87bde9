#include "_velk_math.h"

float hypotf(float x, float y) {
  return vm_float_result(hypot((double)x, (double)y), __builtin_isinf(y) ? y : x);
}

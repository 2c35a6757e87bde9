#include "_velk_math.h"

float expm1f(float x) { return vm_float_result(expm1((double)x), x); }

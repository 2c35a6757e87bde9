#include "_velk_math.h"

float asinhf(float x) { return vm_float_result(asinh((double)x), x); }

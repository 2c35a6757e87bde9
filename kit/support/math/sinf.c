#include "_velk_math.h"

float sinf(float x) { return vm_float_result(sin((double)x), x); }

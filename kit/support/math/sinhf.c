#include "_velk_math.h"

float sinhf(float x) { return vm_float_result(sinh((double)x), x); }

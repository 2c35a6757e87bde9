#include "_velk_math.h"

float logf(float x) { return vm_float_result(log((double)x), x); }

#include "_velk_math.h"

float tanf(float x) { return vm_float_result(tan((double)x), x); }

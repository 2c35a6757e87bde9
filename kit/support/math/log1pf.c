#include "_velk_math.h"

float log1pf(float x) { return vm_float_result(log1p((double)x), x); }

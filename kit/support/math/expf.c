#include "_velk_math.h"

float expf(float x) { return vm_float_result_tiny(exp((double)x), x); }

#include "_velk_math.h"

float exp2f(float x) { return vm_float_result_tiny(exp2((double)x), x); }

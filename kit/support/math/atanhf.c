#include "_velk_math.h"

float atanhf(float x) { return vm_float_result(atanh((double)x), x); }

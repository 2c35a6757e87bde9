#include "_velk_math.h"

float log10f(float x) { return vm_float_result(log10((double)x), x); }

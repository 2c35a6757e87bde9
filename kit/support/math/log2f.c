#include "_velk_math.h"

float log2f(float x) { return vm_float_result(log2((double)x), x); }

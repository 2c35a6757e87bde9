#include "_velk_math.h"

float asinf(float x) { return vm_float_result(asin((double)x), x); }

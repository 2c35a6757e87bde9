#include "_velk_math.h"

float atanf(float x) { return vm_float_result(atan((double)x), x); }

#include "_velk_math.h"

float acosf(float x) { return vm_float_result(acos((double)x), x); }

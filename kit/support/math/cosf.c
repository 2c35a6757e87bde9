#include "_velk_math.h"

float cosf(float x) { return vm_float_result(cos((double)x), x); }

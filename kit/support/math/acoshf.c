#include "_velk_math.h"

float acoshf(float x) { return vm_float_result(acosh((double)x), x); }

#include "_velk_math.h"

float coshf(float x) { return vm_float_result(cosh((double)x), x); }

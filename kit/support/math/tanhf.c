#include "_velk_math.h"

float tanhf(float x) { return vm_float_result(tanh((double)x), x); }

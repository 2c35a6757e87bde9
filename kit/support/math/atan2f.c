#include "_velk_math.h"

float atan2f(float y, float x) { return vm_float_result_tiny(atan2((double)y, (double)x), y); }

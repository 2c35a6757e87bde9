#include "_velk_math.h"

float cbrtf(float x) { return (float)cbrt((double)x); }

#include <math.h>

float logbf(float x) { return (float)logb((double)x); }

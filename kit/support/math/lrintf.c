#include <math.h>

long lrintf(float x) { return lrint((double)x); }

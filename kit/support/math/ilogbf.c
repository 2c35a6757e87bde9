#include <math.h>

int ilogbf(float x) { return ilogb((double)x); }

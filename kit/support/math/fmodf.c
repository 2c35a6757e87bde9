#include <math.h>

/* The remainder of two floats is a float: the double one is exact. */
float fmodf(float x, float y) { return (float)fmod((double)x, (double)y); }

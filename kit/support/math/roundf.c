#include <math.h>

/* Every float is a double, and the integer near it a float again. */
float roundf(float x) { return (float)round((double)x); }

#include <math.h>

/* Every float is a double, and the integer near it a float again. */
float ceilf(float x) { return (float)ceil((double)x); }

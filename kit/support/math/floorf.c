#include <math.h>

/* Every float is a double, and the integer near it a float again. */
float floorf(float x) { return (float)floor((double)x); }

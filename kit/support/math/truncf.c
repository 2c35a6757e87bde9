#include <math.h>

/* Every float is a double, and the integer near it a float again. */
float truncf(float x) { return (float)trunc((double)x); }

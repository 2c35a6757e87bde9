#include <math.h>

/* Every float is a double, and the integer near it a float again. */
float rintf(float x) { return (float)rint((double)x); }

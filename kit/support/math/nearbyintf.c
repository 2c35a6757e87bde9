#include <math.h>

/* Every float is a double, and the integer near it a float again. */
float nearbyintf(float x) { return (float)nearbyint((double)x); }

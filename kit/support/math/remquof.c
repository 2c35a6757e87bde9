#include <math.h>

/* The remainder of two floats is a float: the double one is exact. */
float remquof(float x, float y, int* quotient) { return (float)remquo((double)x, (double)y, quotient); }

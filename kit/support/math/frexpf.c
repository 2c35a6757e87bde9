#include <math.h>

/* A float's significand and exponent are its double's. */
float frexpf(float x, int* exponent) { return (float)frexp((double)x, exponent); }

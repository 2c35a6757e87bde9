#include <math.h>

/* rint raises no flag this module promises, so the two agree. */
double nearbyint(double x) { return rint(x); }

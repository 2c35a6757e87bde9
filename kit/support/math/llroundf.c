#include <math.h>

long long llroundf(float x) { return llround((double)x); }

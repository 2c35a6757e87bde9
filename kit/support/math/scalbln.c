#include <math.h>

/* Beyond the int range every n gives infinity or zero, as +-2^30 does. */
double scalbln(double x, long n) {
  return scalbn(x, n > 0x40000000L ? 0x40000000 : n < -0x40000000L ? -0x40000000 : (int)n);
}

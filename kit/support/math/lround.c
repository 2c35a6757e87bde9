#include <limits.h>
#include <math.h>

#include "_velk_bits.h"

/* round converted; a value outside long (NaN, infinities) is a domain error
 * and gives LONG_MIN. */
long lround(double x) {
  const double limit = -(double)LONG_MIN;
  double r = round(x);
  if (!(r >= -limit && r < limit)) {
    errno = EDOM;
    return LONG_MIN;
  }
  return (long)r;
}

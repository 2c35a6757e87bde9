#include <limits.h>
#include <math.h>

#include "_velk_bits.h"

/* rint converted; a value outside long long (NaN, infinities) is a domain error
 * and gives LLONG_MIN. */
long long llrint(double x) {
  const double limit = -(double)LLONG_MIN;
  double r = rint(x);
  if (!(r >= -limit && r < limit)) {
    errno = EDOM;
    return LLONG_MIN;
  }
  return (long long)r;
}

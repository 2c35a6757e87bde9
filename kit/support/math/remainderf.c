#include <math.h>

float remainderf(float x, float y) {
  int quotient;
  return (float)remquo((double)x, (double)y, &quotient);
}

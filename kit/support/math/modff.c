#include <math.h>

float modff(float x, float* integral) {
  double whole;
  float fraction = (float)modf((double)x, &whole);
  *integral = (float)whole;
  return fraction;
}

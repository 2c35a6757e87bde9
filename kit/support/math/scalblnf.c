#include <math.h>

float scalblnf(float x, long n) {
  return scalbnf(x, n > 0x40000000L ? 0x40000000 : n < -0x40000000L ? -0x40000000 : (int)n);
}

#include "_velk_bits.h"

double copysign(double x, double y) {
  return _velk_double((_velk_bits(x) & ~_VELK_SIGN) | (_velk_bits(y) & _VELK_SIGN));
}

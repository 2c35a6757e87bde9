#include "_velk_bits.h"

float copysignf(float x, float y) {
  return _velk_float((_velk_float_bits(x) & 0x7fffffffu) | (_velk_float_bits(y) & 0x80000000u));
}

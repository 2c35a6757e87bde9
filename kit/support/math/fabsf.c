#include "_velk_bits.h"

float fabsf(float x) { return _velk_float(_velk_float_bits(x) & 0x7fffffffu); }

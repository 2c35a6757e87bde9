#include "_velk_bits.h"

float nexttowardf(float x, long double y) {
  switch (_velk_compare_long_double((double)x, y)) {
    case 2: return x != x ? x + x : __builtin_nanf("");
    case 0: return copysignf(x, (float)y);
    case -1: return nextafterf(x, __builtin_huge_valf());
    default: return nextafterf(x, -__builtin_huge_valf());
  }
}

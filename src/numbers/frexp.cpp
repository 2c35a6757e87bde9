#include "numbers/double_bits.h"
#include "velkshim.h"

using namespace velk::numbers;
using velk::uint64_t;

// The fraction keeps the bits of x with the exponent field of [0.5, 1).
extern "C" double frexp(double x, int* exponent) {
  uint64_t bits = bits_of(x);
  int field = exponent_field(bits);
  uint64_t fraction = bits & fraction_mask;
  *exponent = 0;
  if (field == exponent_all_ones || (field == 0 && fraction == 0)) return x;

  int power = field - 1022;
  if (field == 0) {
    // Subnormal: shift the leading one up to the implicit bit's place.
    power = -1021;
    for (; (fraction & implicit_bit) == 0; fraction <<= 1) --power;
    fraction &= fraction_mask;
  }
  *exponent = power;
  return double_of((bits & sign_mask) | uint64_t{1022} << 52 | fraction);
}

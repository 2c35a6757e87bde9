#include "numbers/double_bits.h"
#include "velkshim.h"

using namespace velk::numbers;
using velk::uint64_t;

namespace {

constexpr double int32_bound = 2147483648.0;  // 2^31

bool is_nan(double x) { return x != x; }
bool is_infinite(double x) { return x == __builtin_inf() || x == -__builtin_inf(); }
double quieted(double nan) { return double_of(bits_of(nan) | quiet_bit); }

// A finite nonzero magnitude as significand * 2^(power - 1075) with the
// significand's top bit at the implicit bit's place.
struct Split {
  uint64_t significand;
  int power;
};

Split split(uint64_t magnitude) {
  int field = exponent_field(magnitude);
  Split s{magnitude & fraction_mask, field};
  if (field != 0) {
    s.significand |= implicit_bit;
  } else {
    for (s.power = 1; (s.significand & implicit_bit) == 0; --s.power) s.significand <<= 1;
  }
  return s;
}

// The exact remainder of |x| / |y| with the sign of x, by shift and subtract
// of the significands: every step keeps x mod (y * 2^k) exactly.
double exact_remainder(double x, double y) {
  uint64_t sign = bits_of(x) & sign_mask;
  Split r = split(bits_of(x) & ~sign_mask);
  Split d = split(bits_of(y) & ~sign_mask);
  if (r.power < d.power) return x;

  for (;; r.significand <<= 1, --r.power) {
    if (r.significand >= d.significand) r.significand -= d.significand;
    if (r.significand == 0) return double_of(sign);
    if (r.power == d.power) break;
  }

  for (; (r.significand & implicit_bit) == 0; --r.power) r.significand <<= 1;
  uint64_t magnitude = r.power > 0 ? uint64_t(r.power) << 52 | (r.significand & fraction_mask)
                                   : r.significand >> (1 - r.power);
  return double_of(sign | magnitude);
}

// Has the sign of x, or is zero, and a magnitude below |y|.
bool is_remainder(double r, double x, double y) {
  uint64_t r_bits = bits_of(r), x_bits = bits_of(x);
  bool same_sign = ((r_bits ^ x_bits) & sign_mask) == 0 || r == 0;
  return same_sign && (r_bits & ~sign_mask) < (bits_of(y) & ~sign_mask);
}

}  // namespace

extern "C" double fmod(double x, double y) {
  if (is_nan(x)) return quieted(x);
  if (is_nan(y)) return quieted(y);
  if (y == 0 || is_infinite(x)) return __builtin_nan("");
  if (is_infinite(y)) return x;

  double quotient = x / y;
  if (quotient <= -int32_bound - 1 || quotient >= int32_bound) return exact_remainder(x, y);

  // The truncated quotient's multiple of y, rounded, and then the difference,
  // rounded: two separate roundings, never one fused step. A quotient rounded
  // up to the next integer, or a multiple rounded down, leaves a difference
  // outside the remainder's range; the exact remainder replaces it there.
  double multiple = static_cast<velk::int32_t>(quotient) * y;
  double difference = x - multiple;
  if (!is_remainder(difference, x, y)) return exact_remainder(x, y);
  return difference;
}

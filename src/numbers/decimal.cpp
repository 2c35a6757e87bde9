#include "numbers/decimal.h"

#include "numbers/double_bits.h"

namespace velk::numbers {
namespace {

// The exponent saturates and the count of fraction places stops at a floor,
// so that scale never overflows an int. Any value reaches 0 or infinity within
// about 1100 scaling steps: only texts of some 10^8 digits could notice.
constexpr int exponent_ceiling = 100'000'000;
constexpr int fraction_floor = -1'000'000'000;

bool is_digit(char c) { return isdigit(static_cast<unsigned char>(c)) != 0; }
int digit_value(char c) { return c - '0'; }

// Two statements, so that the compiler never fuses them into one rounding.
double append_digit(double value, char c) {
  double shifted = value * 10;
  return shifted + digit_value(c);
}

bool can_change(double value) { return value != 0 && value != __builtin_inf(); }

}  // namespace

double decimal_to_double(const char* text) {
  bool negative = *text == '-';
  if (negative) ++text;

  double value = 0;
  for (; is_digit(*text); ++text) value = append_digit(value, *text);

  int scale = 0;
  if (*text == '.') {
    for (++text; is_digit(*text); ++text) {
      value = append_digit(value, *text);
      if (scale > fraction_floor) --scale;
    }
  }

  if (*text == 'e' || *text == 'E') {
    ++text;
    int exp_sign = 1;
    if (*text == '+' || *text == '-') exp_sign = *text++ == '-' ? -1 : 1;
    int exp = 0;
    for (; is_digit(*text); ++text) {
      exp = exp * 10 + digit_value(*text);
      if (exp > exponent_ceiling) exp = exponent_ceiling;
    }
    scale += exp * exp_sign;
  }

  for (; scale > 0 && can_change(value); --scale) value = value * 10;
  for (; scale < 0 && can_change(value); ++scale) value = value * 0.1;

  return negative ? -value : value;
}

}  // namespace velk::numbers

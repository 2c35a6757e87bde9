#include "numbers/decimal.h"

#include "numbers/double_bits.h"

namespace velk::numbers {
namespace {

// The exponent and the count of digits past a full value saturate at a
// ceiling, the count of fraction places stops at a floor, so that scale never
// overflows an int. Any value reaches 0 or infinity within about 1100 scaling
// steps: only texts of some 10^8 digits could notice.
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

// The digits read so far as a whole number and the power of ten still to be
// applied to it.
struct digits {
  double value = 0;
  int scale = 0;
  bool full = false;
};

// Appends a digit while the value stays finite. Once a digit would make it
// infinite the value is full and stays as it is: a later digit before the
// point only raises the scale, one after the point is dropped.
void take_digit(digits& d, char c, bool after_point) {
  if (!d.full) {
    double next = append_digit(d.value, c);
    d.full = next == __builtin_inf();
    if (!d.full) {
      d.value = next;
      if (after_point && d.scale > fraction_floor) --d.scale;
      return;
    }
  }
  if (!after_point && d.scale < exponent_ceiling) ++d.scale;
}

}  // namespace

double decimal_to_double(const char* text) {
  bool negative = *text == '-';
  if (negative) ++text;

  digits read;
  for (; is_digit(*text); ++text) take_digit(read, *text, false);
  if (*text == '.') {
    for (++text; is_digit(*text); ++text) take_digit(read, *text, true);
  }
  double value = read.value;
  int scale = read.scale;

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

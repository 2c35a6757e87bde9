/*
 * Division truncates toward zero: -7 by 2 gives quotient -3, remainder -1.
 */
#include <stdlib.h>

div_t div(int numerator, int denominator) {
  div_t result;
  result.quot = numerator / denominator;
  result.rem = numerator % denominator;
  return result;
}

/*
 * Applies the sign to the parsed magnitude in unsigned arithmetic, so LONG_MIN is reached without
 * signed overflow.
 */
#include <errno.h>
#include <limits.h>
#include <stdlib.h>

#include "_velk_support.h"

long strtol(const char* text, char** end, int base) {
  int negative;
  unsigned long long magnitude = _velk_strtox(text, end, base, LONG_MAX, 1, &negative);
  return negative ? (long)(0 - magnitude) : (long)magnitude;
}

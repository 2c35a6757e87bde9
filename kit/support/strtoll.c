/*
 * Applies the sign as strtol does: a magnitude of LLONG_MAX + 1 is negated while unsigned and
 * becomes LLONG_MIN.
 */
#include <errno.h>
#include <limits.h>
#include <stdlib.h>

#include "_velk_support.h"

long long strtoll(const char* text, char** end, int base) {
  int negative;
  unsigned long long magnitude = _velk_strtox(text, end, base, LLONG_MAX, 1, &negative);
  return negative ? (long long)(0 - magnitude) : (long long)magnitude;
}

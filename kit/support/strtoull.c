#include <errno.h>
#include <limits.h>
#include <stdlib.h>

#include "_velk_support.h"

/* A minus sign negates the value in the unsigned type, as ISO C says. */
unsigned long long strtoull(const char* text, char** end, int base) {
  int negative;
  unsigned long long magnitude = _velk_strtox(text, end, base, ULLONG_MAX, 0, &negative);
  return negative ? 0 - magnitude : magnitude;
}

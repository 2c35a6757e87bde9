#include <errno.h>
#include <limits.h>
#include <stdlib.h>

#include "_velk_support.h"

/* A minus sign negates the value in the unsigned type, as ISO C says. */
unsigned long strtoul(const char* text, char** end, int base) {
  int negative;
  unsigned long magnitude = (unsigned long)_velk_strtox(text, end, base, ULONG_MAX, 0, &negative);
  return negative ? 0 - magnitude : magnitude;
}

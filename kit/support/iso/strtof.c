#include <float.h>
#include <stdlib.h>

#include "../_velk_support.h"

float strtof(const char* text, char** end) {
  int negative;
  unsigned long long bits = _velk_strtofp(text, end, FLT_MANT_DIG, FLT_MIN_EXP - 1, FLT_MAX_EXP - 1, &negative);
  union {
    unsigned bits;
    float value;
  } result;
  result.bits = (unsigned)bits | (unsigned)negative << 31;
  return result.value;
}

#include <float.h>

#include "../_velk_support.h"

double _velk_iso_strtod(const char* text, char** end) {
  int negative;
  unsigned long long bits = _velk_strtofp(text, end, DBL_MANT_DIG, DBL_MIN_EXP - 1, DBL_MAX_EXP - 1, &negative);
  union {
    unsigned long long bits;
    double value;
  } result;
  result.bits = bits | (unsigned long long)negative << 63;
  return result.value;
}

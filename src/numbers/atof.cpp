/*
 * Converts decimal text with the same parser as strtod, so both give equal results.
 */
#include "numbers/decimal.h"
#include "velkshim.h"

extern "C" double atof(const char* text) { return velk::numbers::decimal_to_double(text); }

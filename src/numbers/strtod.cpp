#include "numbers/decimal.h"
#include "velkshim.h"

// The end of the conversion is not reported: `end` is never written.
extern "C" double strtod(const char* text, char** /*end*/) { return velk::numbers::decimal_to_double(text); }

/*
 * Passes strtod no end pointer, so unparsable text and a real zero both give 0.
 */
#include <stdlib.h>

double _velk_iso_atof(const char* text) { return strtod(text, 0); }

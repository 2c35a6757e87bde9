/*
 * Uses strtoll rather than strtol, since long may be narrower than the result.
 */
#include <stdlib.h>

long long atoll(const char* text) { return (long long)strtoll(text, 0, 10); }

/*
 * No end pointer is passed, so text without digits gives 0, just as "0" does.
 */
#include <stdlib.h>

long atol(const char* text) { return (long)strtol(text, 0, 10); }

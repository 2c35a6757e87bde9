/*
 * Reads through strtol with base fixed at 10, so "010" gives 10, not octal 8.
 */
#include <stdlib.h>

int atoi(const char* text) { return (int)strtol(text, 0, 10); }

/*
 * Accepts 33 to 126; space (32) wraps to a large value and fails.
 */
#include <ctype.h>

int isgraph(int c) { return (unsigned)c - 33 < 94; }

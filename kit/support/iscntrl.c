/*
 * Accepts 0 to 31 and 127; a negative c such as EOF becomes large and fails.
 */
#include <ctype.h>

int iscntrl(int c) { return (unsigned)c < 32 || c == 127; }

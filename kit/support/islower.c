/*
 * Accepts 'a' to 'z' in one comparison, as smaller values wrap past 26.
 */
#include <ctype.h>

int islower(int c) { return (unsigned)c - 'a' < 26; }

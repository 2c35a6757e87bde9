/*
 * Characters below '0' wrap to large unsigned values, so one comparison checks both ends.
 */
#include <ctype.h>

int isalnum(int c) { return (unsigned)c - '0' < 10 || isalpha(c); }

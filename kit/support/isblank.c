/*
 * Accepts space and tab only; a line feed is not blank.
 */
#include <ctype.h>

int isblank(int c) { return c == ' ' || c == '\t'; }

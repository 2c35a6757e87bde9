/*
 * Sets bit 32 of uppercase letters only: 'A' 0x41 becomes 0x61.
 */
#include <ctype.h>

int tolower(int c) { return isupper(c) ? c | 32 : c; }

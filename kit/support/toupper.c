/*
 * Clears bit 32 of lowercase letters only: 'a' 0x61 becomes 0x41.
 */
#include <ctype.h>

int toupper(int c) { return islower(c) ? c & 0x5f : c; }

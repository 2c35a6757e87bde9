/*
 * Reads the next byte of stdin through fgetc, EOF included.
 */
#include <stdio.h>

int getchar(void) { return fgetc(stdin); }

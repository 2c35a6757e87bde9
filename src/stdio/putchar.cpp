/*
 * Passes one character to the console writer that putc also uses.
 */
#include "stdio/console.h"
#include "velkshim.h"

extern "C" int putchar(int c) { return velk::stdio::put_char(c); }

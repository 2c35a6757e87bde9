/*
 * Writes exactly n bytes, zero-padded; a source of n or more bytes leaves no terminator.
 */
#include <string.h>

char* strncpy(char* destination, const char* source, size_t n) {
  char* to = destination;
  for (; n && *source; n--) *to++ = *source++;
  for (; n; n--) *to++ = 0;
  return destination;
}

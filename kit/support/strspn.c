/*
 * Counts leading bytes found in accept, whose own zero is left out of the set.
 */
#include <string.h>

size_t strspn(const char* text, const char* accept) {
  size_t count = strlen(accept);
  size_t n = 0;
  while (text[n] && memchr(accept, text[n], count)) n++;
  return n;
}

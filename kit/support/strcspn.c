/*
 * Counts leading bytes outside reject; the count given to memchr omits reject's zero.
 */
#include <string.h>

size_t strcspn(const char* text, const char* reject) {
  size_t count = strlen(reject);
  size_t n = 0;
  while (text[n] && !memchr(reject, text[n], count)) n++;
  return n;
}

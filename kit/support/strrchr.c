/*
 * Remembers the latest match, testing before the end check so that c == 0 finds the terminator.
 */
#include <string.h>

char* strrchr(const char* text, int c) {
  const char* found = 0;
  for (;; text++) {
    if (*text == (char)c) found = text;
    if (!*text) return (char*)found;
  }
}

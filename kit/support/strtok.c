/*
 * Cuts tokens in place, keeping the resume point in one static pointer that all callers share;
 * null there means no tokens remain.
 */
#include <string.h>

char* strtok(char* text, const char* separators) {
  static char* rest;
  if (!text) text = rest;
  if (!text) return 0;
  text += strspn(text, separators);
  if (!*text) return rest = 0;
  rest = text + strcspn(text, separators);
  if (*rest)
    *rest++ = 0;
  else
    rest = 0;
  return text;
}

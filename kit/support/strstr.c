/*
 * Tries each position in turn, comparing first bytes before calling strncmp; an empty part matches
 * at once.
 */
#include <string.h>

char* strstr(const char* text, const char* part) {
  size_t length = strlen(part);
  if (length == 0) return (char*)text;
  for (; *text; text++)
    if (*text == *part && strncmp(text, part, length) == 0) return (char*)text;
  return 0;
}

#include <string.h>

char* strstr(const char* text, const char* part) {
  size_t length = strlen(part);
  for (; *text; text++)
    if (strncmp(text, part, length) == 0) return (char*)text;
  return length ? 0 : (char*)text;
}

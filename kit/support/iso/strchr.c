#include <velkshim.h>
#include <string.h>

char* _velk_iso_strchr(const char* text, int c) {
  return (char)c == 0 ? (char*)text + strlen(text) : strchr(text, c);
}

#include <velkshim.h>
#include <string.h>

#include "../_velk_support.h"

/* A copy on ISO C's heap, so that the program's free takes it. */
char* _velk_iso_strdup(const char* text) {
  size_t size = strlen(text) + 1;
  char* copy = _velk_iso_malloc(size);
  return copy ? memcpy(copy, text, size) : 0;
}

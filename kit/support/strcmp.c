/*
 * Orders strings by unsigned bytes, so 0x80 sorts above 0x7f.
 */
#include <string.h>

int strcmp(const char* a, const char* b) {
  for (; *a && *a == *b; a++, b++) {
  }
  return *(const unsigned char*)a - *(const unsigned char*)b;
}

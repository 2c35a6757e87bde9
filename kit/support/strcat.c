/*
 * Appends by copying source, its zero included, over the destination's zero.
 */
#include <string.h>

char* strcat(char* destination, const char* source) {
  strcpy(destination + strlen(destination), source);
  return destination;
}

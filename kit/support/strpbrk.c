/*
 * Skips with strcspn; stopping on the terminator means no match, hence null.
 */
#include <string.h>

char* strpbrk(const char* text, const char* accept) {
  text += strcspn(text, accept);
  return *text ? (char*)text : 0;
}

/*
 * Hands out zeroed blocks obtained from _velk_iso_malloc.
 */
#include <velkshim.h>
#include <string.h>

#include "../_velk_support.h"

void* _velk_iso_calloc(size_t count, size_t size) {
  void* block;
  /* Refuses a product that would wrap; testing size first avoids dividing by zero. */
  if (size && count > (size_t)-1 / size) return 0;
  block = _velk_iso_malloc(count * size);
  return block ? memset(block, 0, count * size) : 0;
}

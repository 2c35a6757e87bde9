/* The system's heap, seen as velkshim.h declares it. */
#include <velkshim.h>
#include <stdlib.h>

#include "../_velk_support.h"

void* _velk_heap_new(size_t capacity) {
  char* block;
  if (capacity > (size_t)-1 - _VELK_HEAP_HEADER) return 0;
  block = malloc(capacity + _VELK_HEAP_HEADER);
  if (!block) return 0;
  *(size_t*)block = capacity;
  return block + _VELK_HEAP_HEADER;
}

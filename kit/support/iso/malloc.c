/* The system's heap, seen as velkshim.h declares it. */
#include <velkshim.h>
#include <stdlib.h>

#include "../_velk_support.h"

void* _velk_iso_malloc(size_t size) {
  char* block;
  if (size >= _VELK_HEAP_SMALLEST_KEPT / 2 && (block = _velk_heap_take(size)) != 0) return block;
  if (size > (size_t)-1 - _VELK_HEAP_HEADER || !(block = malloc(size + _VELK_HEAP_HEADER))) return 0;
  *(size_t*)block = size;
  return block + _VELK_HEAP_HEADER;
}

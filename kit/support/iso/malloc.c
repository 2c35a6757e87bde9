#include "../_velk_support.h"

void* _velk_iso_malloc(size_t size) {
  void* block = size >= _VELK_HEAP_SMALLEST_KEPT / 2 ? _velk_heap_take(size) : 0;
  return block ? block : _velk_heap_new(size);
}

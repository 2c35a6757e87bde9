#include <velkshim.h>
#include <string.h>

#include "../_velk_support.h"

/* The header holds the block's capacity. A block that shrinks to no less
 * than half of it stays where it is, and one that grows within it too; any
 * other change moves it, copying at most the capacity (every byte the
 * program may have written). A block holds at most twice what was asked.
 * Size 0 frees the block and gives null. */
void* _velk_iso_realloc(void* block, size_t size) {
  size_t old;
  void* moved;
  if (!block) return _velk_iso_malloc(size);
  if (size == 0) {
    _velk_iso_free(block);
    return 0;
  }
  old = _VELK_HEAP_SIZE(block);
  if (size <= old && size >= old / 2) return block;
  /* A kept block of about the size; else, for a block that grows by less
   * than half, room for half as much again, so that growing by small steps
   * costs a copy now and then, not at every step. */
  moved = size >= _VELK_HEAP_SMALLEST_KEPT / 2 ? _velk_heap_take(size) : 0;
  if (!moved && size > old && size - old < old / 2 && old <= (size_t)-1 / 2) moved = _velk_heap_new(old + old / 2);
  if (!moved && !(moved = _velk_heap_new(size))) return 0;
  memcpy(moved, block, size < old ? size : old);
  _velk_iso_free(block);
  return moved;
}

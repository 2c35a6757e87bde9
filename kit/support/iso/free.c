/*
 * Offers large blocks to the kept ones first; the rest go to the system's heap.
 */
#include <velkshim.h>
#include <stdlib.h>

#include "../_velk_support.h"

void _velk_iso_free(void* block) {
  if (!block) return;
  if (_VELK_HEAP_SIZE(block) >= _VELK_HEAP_SMALLEST_KEPT && _velk_heap_keep(block)) return;
  /* The system's block starts at the header, in front of the program's pointer. */
  free((char*)block - _VELK_HEAP_HEADER);
}

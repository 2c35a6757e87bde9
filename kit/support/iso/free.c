#include <velkshim.h>
#include <stdlib.h>

#include "../_velk_support.h"

void _velk_iso_free(void* block) {
  if (block) free((char*)block - _VELK_HEAP_HEADER);
}

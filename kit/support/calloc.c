#include <velkshim.h>
#include <stdlib.h>
#include <string.h>

void* calloc(size_t count, size_t size) {
  void* block;
  /* Dividing tests the product for overflow before it is formed; a size of 0 skips the division. */
  if (size && count > (size_t)-1 / size) return 0;
  block = malloc(count * size);
  return block ? memset(block, 0, count * size) : 0;
}

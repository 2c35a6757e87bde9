#include <stdlib.h>

/* Heap sort: no recursion, no scratch memory, n log n in every case. */
static void swap(char* a, char* b, size_t size) {
  while (size--) {
    char t = *a;
    *a++ = *b;
    *b++ = t;
  }
}

static void sift_down(char* base, size_t root, size_t count, size_t size, int (*compare)(const void*, const void*)) {
  for (;;) {
    size_t child;
    if (count < 2 || root > (count - 2) / 2) return;
    child = 2 * root + 1;
    if (child + 1 < count && compare(base + child * size, base + (child + 1) * size) < 0) child++;
    if (compare(base + root * size, base + child * size) >= 0) return;
    swap(base + root * size, base + child * size, size);
    root = child;
  }
}

void qsort(void* base, size_t count, size_t size, int (*compare)(const void*, const void*)) {
  char* items = base;
  size_t i;
  if (count < 2 || size == 0) return;
  for (i = count / 2; i-- > 0;) sift_down(items, i, count, size, compare);
  for (i = count; --i > 0;) {
    swap(items, items + i * size, size);
    sift_down(items, 0, i, size, compare);
  }
}

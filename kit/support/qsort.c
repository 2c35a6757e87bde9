#include <stdlib.h>

/* Introsort: quicksort with a median of three, recursing into the smaller
 * part only; a part that takes too many rounds is heap sorted, a short one
 * insertion sorted. n log n comparisons at worst, stack depth log n, no
 * memory. */
typedef int (*compare_fn)(const void*, const void*);

static void swap(char* a, char* b, size_t size) {
  if (((size | (size_t)a | (size_t)b) & (sizeof(int) - 1)) == 0) {
    int* x = (int*)(void*)a;
    int* y = (int*)(void*)b;
    for (; size; size -= sizeof(int)) {
      int t = *x;
      *x++ = *y;
      *y++ = t;
    }
    return;
  }
  while (size--) {
    char t = *a;
    *a++ = *b;
    *b++ = t;
  }
}

static void sift_down(char* base, size_t root, size_t count, size_t size, compare_fn compare) {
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

static void heap_sort(char* items, size_t count, size_t size, compare_fn compare) {
  size_t i;
  for (i = count / 2; i-- > 0;) sift_down(items, i, count, size, compare);
  for (i = count; --i > 0;) {
    swap(items, items + i * size, size);
    sift_down(items, 0, i, size, compare);
  }
}

static void insertion_sort(char* items, size_t count, size_t size, compare_fn compare) {
  size_t i, j;
  for (i = 1; i < count; i++)
    for (j = i; j > 0 && compare(items + (j - 1) * size, items + j * size) > 0; j--)
      swap(items + (j - 1) * size, items + j * size, size);
}

/* Leaves the median of the first, middle and last items first, as the pivot. */
static void choose_pivot(char* items, size_t count, size_t size, compare_fn compare) {
  char* middle = items + count / 2 * size;
  char* last = items + (count - 1) * size;
  if (compare(middle, items) < 0) swap(middle, items, size);
  if (compare(last, middle) < 0) {
    swap(last, middle, size);
    if (compare(middle, items) < 0) swap(middle, items, size);
  }
  swap(items, middle, size);
}

static void intro_sort(char* items, size_t count, size_t size, compare_fn compare, unsigned rounds) {
  while (count > 12) {
    size_t low = 1, high = count - 1;
    if (rounds-- == 0) {
      heap_sort(items, count, size, compare);
      return;
    }
    choose_pivot(items, count, size, compare);
    /* Items equal to the pivot go to both sides, so equal keys split evenly. */
    for (;;) {
      while (low <= high && compare(items + low * size, items) < 0) low++;
      while (high >= low && compare(items + high * size, items) > 0) high--;
      if (low >= high) break;
      swap(items + low * size, items + high * size, size);
      low++;
      high--;
    }
    swap(items, items + high * size, size);
    if (high < count - high - 1) {
      intro_sort(items, high, size, compare, rounds);
      items += (high + 1) * size;
      count -= high + 1;
    } else {
      intro_sort(items + (high + 1) * size, count - high - 1, size, compare, rounds);
      count = high;
    }
  }
  insertion_sort(items, count, size, compare);
}

void qsort(void* base, size_t count, size_t size, int (*compare)(const void*, const void*)) {
  unsigned rounds = 0;
  size_t n;
  if (count < 2 || size == 0) return;
  for (n = count; n > 1; n >>= 1) rounds += 2;
  intro_sort(base, count, size, compare, rounds);
}

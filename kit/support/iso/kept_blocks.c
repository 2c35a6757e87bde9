/* Large blocks that the program freed, kept for its next requests of about
 * their size. A buffer that grows by realloc moves to a new block at each
 * step, since the system's heap cannot grow one in place; given back to the
 * system, the old blocks would leave its heap, and every new block of the
 * next growth would come on fresh pages, each page a fault. Kept, the
 * blocks of one growth serve the next.
 *
 * Bounded: blocks from 64 KiB to 4 MiB, eight of them, 8 MiB in all; a
 * block is taken for a request from half its capacity to all of it.
 *
 * Threads may allocate at once, as the system's heap allows: one call at a
 * time owns the kept blocks, claimed by an atomic exchange. A call that finds
 * them claimed goes to the system's heap as if none were kept. */
#include <velkshim.h>
#include <stdlib.h>

#include "../_velk_support.h"

enum { SLOTS = 8 };
#define LARGEST_KEPT ((size_t)4 << 20)
#define MOST_KEPT ((size_t)8 << 20)

static void* kept[SLOTS];
static size_t kept_total;
static char kept_claimed;

static int claim(void) { return !__atomic_exchange_n(&kept_claimed, 1, __ATOMIC_ACQUIRE); }
static void release(void) { __atomic_store_n(&kept_claimed, 0, __ATOMIC_RELEASE); }

static int keep(void* block) {
  size_t capacity = _VELK_HEAP_SIZE(block);
  int i, smallest = -1;
  if (capacity > LARGEST_KEPT) return 0;
  for (i = 0; i < SLOTS; i++) {
    if (!kept[i]) {
      smallest = i;
      break;
    }
    if (smallest < 0 || _VELK_HEAP_SIZE(kept[i]) < _VELK_HEAP_SIZE(kept[smallest])) smallest = i;
  }
  if (kept[smallest]) {
    /* Full: the smallest kept block gives way to a larger one. */
    size_t given_up = _VELK_HEAP_SIZE(kept[smallest]);
    if (given_up >= capacity) return 0;
    free((char*)kept[smallest] - _VELK_HEAP_HEADER);
    kept[smallest] = 0;
    kept_total -= given_up;
  }
  if (kept_total + capacity > MOST_KEPT) return 0;
  kept[smallest] = block;
  kept_total += capacity;
  return 1;
}

int _velk_heap_keep(void* block) {
  int kept_it;
  if (_VELK_HEAP_SIZE(block) > LARGEST_KEPT || !claim()) return 0;
  kept_it = keep(block);
  release();
  return kept_it;
}

static void* take(size_t size) {
  int i, best = -1;
  if (!kept_total) return 0;
  for (i = 0; i < SLOTS; i++) {
    size_t capacity = kept[i] ? _VELK_HEAP_SIZE(kept[i]) : 0;
    if (capacity >= size && capacity / 2 <= size && (best < 0 || capacity < _VELK_HEAP_SIZE(kept[best]))) best = i;
  }
  if (best < 0) return 0;
  {
    void* block = kept[best];
    kept[best] = 0;
    kept_total -= _VELK_HEAP_SIZE(block);
    return block;
  }
}

void* _velk_heap_take(size_t size) {
  void* block;
  if (!claim()) return 0;
  block = take(size);
  release();
  return block;
}

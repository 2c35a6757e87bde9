/* Threads that allocate at once from ISO C's heap of the kit: a large block
 * freed by one thread may be kept for the next request, and no two threads
 * may be handed the same kept block. Each thread marks the blocks it holds
 * and must find its mark still there before it frees them. */
#include <pthread.h>
#include <stddef.h>
#include <stdio.h>

void* _velk_iso_malloc(size_t size);
void _velk_iso_free(void* block);

enum { ROUNDS = 20000, HELD = 3 };

static void* churn(void* arg) {
  const unsigned char mark = (unsigned char)(size_t)arg;
  unsigned char* held[HELD] = {0};
  for (int round = 0; round < ROUNDS; round++) {
    const int slot = round % HELD;
    if (held[slot]) {
      if (held[slot][0] != mark || held[slot][4095] != mark) return "a block was handed to both threads";
      _velk_iso_free(held[slot]);
    }
    /* Sizes the kept blocks serve: 64 KiB and up. */
    held[slot] = _velk_iso_malloc(((size_t)64 << 10) + (size_t)(round % 5) * 4096);
    if (!held[slot]) return "no block";
    held[slot][0] = held[slot][4095] = mark;
  }
  for (int slot = 0; slot < HELD; slot++) _velk_iso_free(held[slot]);
  return NULL;
}

int main(void) {
  pthread_t threads[2];
  void* failure[2];
  for (size_t i = 0; i < 2; i++) pthread_create(&threads[i], NULL, churn, (void*)(i + 1));
  for (int i = 0; i < 2; i++) pthread_join(threads[i], &failure[i]);
  for (int i = 0; i < 2; i++)
    if (failure[i]) {
      printf("thread %d: %s\n", i + 1, (const char*)failure[i]);
      return 1;
    }
  printf("two threads, %d rounds each: every block its own\n", ROUNDS);
  return 0;
}

/* The functions atexit registers, in blocks of 32 (the first one the
 * program's own, the rest from the system's heap), and their run at exit. */
#include <velkshim.h>
#include <stdlib.h>

#include "../_velk_support.h"

struct exit_block {
  struct exit_block* older;
  int count;
  void (*function[32])(void);
};

static struct exit_block first_block;
static struct exit_block* newest = &first_block;

int atexit(void (*function)(void)) {
  if (newest->count == 32) {
    struct exit_block* block = malloc(sizeof *block);
    if (!block) return -1;
    block->older = newest;
    block->count = 0;
    newest = block;
  }
  newest->function[newest->count++] = function;
  return 0;
}

/* Last registered first. Each function leaves the list before it runs, so a
 * function that registers another, or calls exit, finds the rest in order. */
void _velk_run_atexit(void) {
  for (;;) {
    void (*function)(void);
    if (newest->count == 0) {
      struct exit_block* empty = newest;
      if (empty == &first_block) return;
      newest = empty->older;
      free(empty);
      continue;
    }
    function = newest->function[--newest->count];
    function();
  }
}

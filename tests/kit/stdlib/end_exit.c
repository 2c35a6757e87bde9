/* exit runs every atexit function, the last registered first (more than one
 * block of them, and one registered while they run), then the module's end:
 * the exit hook sees the status, and the process ends with it. */
#include <stdio.h>
#include <stdlib.h>

static char calls[64];
static int call_count;

static void record(char name) { calls[call_count++] = name; }
static void a(void) { record('a'); }
static void b(void) { record('b'); }
static void c(void) { record('c'); }
static void d(void) { record('d'); }

static void late(void) { printf("registered during exit, ran next\n"); }

static void first(void) { printf("%s\nthe first registered ran last\n", calls); }

static void registering(void) { atexit(late); }

static void hook(int status) { printf("exit hook: status %d\n", status); }

static void leave(int depth) {
  if (depth == 0) exit(7);
  if (depth > 0) leave(depth - 1);
}

int main(void) {
  static void (*const cycle[4])(void) = {a, b, c, d};
  int i;
  atexit(first);
  for (i = 0; i < 40; i++)
    if (atexit(cycle[i % 4 < 3 ? i % 4 : i / 4 % 4]) != 0) printf("atexit %d failed\n", i);
  atexit(registering);
  _velk_set_exit(hook);
  leave(3);
  printf("not reached\n");
  return 0;
}

/* abort runs the SIGABRT handler, and ends the program even when the
 * handler returns: no atexit function runs, the exit hook sees 1. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

static void not_run(void) { printf("atexit function ran\n"); }

static void on_abort(int number) { printf("SIGABRT handler: %d\n", number == SIGABRT); }

static void hook(int status) { printf("exit hook: status %d\n", status); }

int main(void) {
  atexit(not_run);
  signal(SIGABRT, on_abort);
  _velk_set_exit(hook);
  abort();
  printf("abort returned\n");
  return 0;
}

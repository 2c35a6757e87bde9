/* raise(SIGABRT) with the default action ends the program as abort does;
 * an ignored signal is not. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

static void not_run(void) { printf("atexit function ran\n"); }

int main(void) {
  atexit(not_run);
  signal(SIGTERM, SIG_IGN);
  printf("raise(SIGTERM) ignored: %d\n", raise(SIGTERM));
  raise(SIGABRT);
  printf("raise returned\n");
  return 0;
}

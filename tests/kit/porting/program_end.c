/* Program end, command line and environment, the same here and under ISO C.
 *
 * - abort ends the program: it never returns, and no atexit function runs.
 *   The module's exit hook, when one is set, still sees status 1.
 * - There is no command line: main gets argc 0 and argv[0] is null. Treat
 *   every argument as optional.
 * - There is no environment: getenv always returns null. Have a default.
 * - A main that runs off its end returns 0, as under ISO C.
 * - main's result goes to exit: the atexit functions run, last first, then
 *   _velk_exit; should an exit hook return there, the process ends through
 *   the system's exit with the same status. */
#include <stdio.h>
#include <stdlib.h>

static void report_exit(int status) { printf("exit hook: status %d\n", status); }

static void say_goodbye(void) { printf("atexit: goodbye\n"); }

static int check_positive(int value) {
  if (value <= 0) {
    abort();
  }
  return EXIT_SUCCESS;
}

int main(int argc, char** argv) {
  const char* input = argc > 1 && argv[1] != NULL ? argv[1] : "input.txt";
  const char* home = getenv("HOME");
  printf("input %s\n", input);
  printf("HOME %s\n", home != NULL ? home : "(not set)");

  _velk_set_exit(report_exit);
  atexit(say_goodbye);
  printf("check_positive(5) = %d\n", check_positive(5));
  /* main's status goes to the atexit function and then to the hook, which
   * returns: the process still ends, with that status. */
  printf("returning 3 with the hook set\n");
  return 3;
}

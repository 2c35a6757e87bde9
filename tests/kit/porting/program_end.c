/* Program end, command line and environment, the same here and under ISO C.
 *
 * - abort may return here: with an exit hook that returns, abort returns to
 *   its caller. Leave the failing path right after abort as if it could.
 * - There is no command line: main gets argc 0 and argv[0] is null. Treat
 *   every argument as optional.
 * - There is no environment: getenv always returns null. Have a default.
 * - A main that runs off its end returns 0, as under ISO C.
 * - main's result goes to _velk_exit; should an exit hook return there, the
 *   process ends through the system's exit with the same status. */
#include <stdio.h>
#include <stdlib.h>

static void report_exit(int status) { printf("exit hook: status %d\n", status); }

static int check_positive(int value) {
  if (value <= 0) {
    abort();
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

int main(int argc, char** argv) {
  const char* input = argc > 1 && argv[1] != NULL ? argv[1] : "input.txt";
  const char* home = getenv("HOME");
  printf("input %s\n", input);
  printf("HOME %s\n", home != NULL ? home : "(not set)");

  _velk_set_exit(report_exit);
  printf("check_positive(-1) = %d\n", check_positive(-1));
  /* main's status goes to the hook, which returns: the process still ends,
   * with that status. */
  printf("returning 3 with the hook set\n");
  return 3;
}

/* The system's stop: a call the system cannot serve (here the module's own
 * longjmp, which a unit gets by including velkshim.h first; also the
 * module's vsnprintf of a text that does not fit) writes one line to the
 * console and ends the process with status 1, with or without an exit hook.
 * The console is where stdout and stderr go too: give the program's own
 * messages a prefix so that the stop line stands out, and judge a run by its
 * status. */
#include <velkshim.h>
#include <setjmp.h>
#include <stdio.h>

int main(void) {
  jmp_buf retry;
  fprintf(stderr, "stop_line: starting\n");
  if (setjmp(retry) == 0) {
    printf("stop_line: jumping back\n");
    longjmp(retry, 1);
  }
  printf("stop_line: not reached\n");
  return 0;
}

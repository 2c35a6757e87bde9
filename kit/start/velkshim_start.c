/* The start of a program of the system. The system gives a program no
 * command line and no environment, so main sees argc 0 and an argv whose
 * only element is null; `int main(void)` is called the same way. Its result
 * goes to ISO C's exit: the atexit functions run, then _velk_exit; should an
 * exit hook return there, the process ends through the system's exit with
 * the same status, so the program never runs on past its end.
 *
 * The host twin of a program (velkshim-cc --host) starts through the host's
 * own start files and reaches main through the linker's --wrap=main, so that
 * both builds of one source see the same arguments and end the same way. */
#include <stdlib.h>

static char* velkshim_no_arguments[1] = {NULL};

#ifndef __ELF__
int main(int argc, char** argv);

/* The compiler calls __main at the top of main to run constructors; a C
 * program of the system has none, and libgcc's own would need atexit. */
void __main(void) {}

/* The loader gives no particular stack alignment; SSE2 code wants 16 bytes. */
__attribute__((force_align_arg_pointer, used)) void velkshim_start(void) {
  exit(main(0, velkshim_no_arguments));
}
#else
int __real_main(int argc, char** argv);
void __real_exit(int status);
void __real__velk_exit(int status);

/* A status goes to the host as its low byte, so 256 would read as success.
 * As under Wine, a status that is not 0 but whose low byte is ends as 1:
 * both builds of a program then end with the same status. The linker's
 * --wrap routes the program's and the support library's calls here. */
static int velkshim_host_status(int status) { return status != 0 && (status & 0xff) == 0 ? 1 : status; }

void __wrap_exit(int status) { __real_exit(velkshim_host_status(status)); }
void __wrap__velk_exit(int status) { __real__velk_exit(velkshim_host_status(status)); }

int __wrap_main(int argc, char** argv) {
  int status;
  (void)argc;
  (void)argv;
  status = __real_main(0, velkshim_no_arguments);
  exit(status);
}
#endif

#include <velkshim.h>
#include <stdio.h>
#include <stdlib.h>

/* What a program built with -fstack-protector needs: the guard value that
 * each protected function keeps below its return address, and the call made
 * when that copy has changed on return. The system gives a program no source
 * of randomness before main, so the guard is a fixed terminator value: its
 * bytes 00 0d 0a ff end the texts that strcpy, gets and fgets copy, so an
 * overflow through them cannot write the guard back unchanged. (The twin
 * keeps its guard in the host's thread block and uses only the call.) */
unsigned long __stack_chk_guard = 0xff0a0d00ul;

void __stack_chk_fail(void) __attribute__((noreturn));

/* The stack above the caller is not to be trusted: no exit hook and no
 * atexit function runs, only the line and the system's exit. */
void __stack_chk_fail(void) {
  printf("stack smashing detected: the program wrote past an array on the stack; it ends here\n");
  exit(EXIT_FAILURE);
}

#ifdef __ELF__
/* The name that position-independent code of the twin calls. */
void __stack_chk_fail_local(void) __attribute__((noreturn));
void __stack_chk_fail_local(void) {
  __stack_chk_fail();
}
#endif

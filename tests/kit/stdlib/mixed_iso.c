/* A program of two units: this one with only the standard headers gets ISO
 * C's meaning, mixed_module.c (velkshim.h first) the module's; each frees
 * what its own strdup gave. */
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "mixed.h"

static void print(const char* unit, const struct meanings* seen) {
  printf("%s: strchr(s, 0) %s, strtod %.17g, end %s, setjmp %d, abort %s\n", unit,
         seen->terminator_found ? "found" : "null", seen->strtod_value, seen->end_written ? "written" : "kept",
         seen->setjmp_result, seen->abort_returned ? "returned" : "not returned");
}

int main(void) {
  struct meanings module = {0}, iso = {0};
  char* end = NULL;
  char* copy = strdup("iso");
  jmp_buf back;
  volatile int jumps = 0;
  module_unit(&module);
  print("module", &module);
  iso.terminator_found = strchr(copy, 0) == copy + 3;
  iso.strtod_value = strtod("-122.3959 rest", &end);
  iso.end_written = end != NULL && strcmp(end, " rest") == 0;
  if (setjmp(back) == 0) {
    jumps++;
    longjmp(back, 2);
  }
  iso.setjmp_result = jumps;
  free(copy); /* ISO C's free, for ISO C's strdup */
  print("iso", &iso);
  abort();
  printf("abort returned\n");
  return 0;
}

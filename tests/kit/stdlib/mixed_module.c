/* The unit of the mixed program that includes velkshim.h first: the
 * module's own functions, as its reference describes them. */
#include <velkshim.h>
#include <setjmp.h>
#include <stdlib.h>
#include <string.h>

#include "mixed.h"

static void returning_hook(int status) { (void)status; }

void module_unit(struct meanings* seen) {
  char* end = (char*)"untouched";
  char* copy = strdup("module");
  seen->terminator_found = strchr(copy, 0) != NULL;
  seen->strtod_value = strtod("-122.3959 rest", 0);
  (strtod)(" 1", &end);
  seen->end_written = strcmp(end, "untouched") != 0;
  seen->setjmp_result = setjmp(seen->unused);
  _velk_set_exit(returning_hook);
  abort();
  seen->abort_returned = 1;
  _velk_set_exit(0);
  free(copy); /* the system's free, for the module's strdup */
}

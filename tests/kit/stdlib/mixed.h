/* What each kind of unit of the mixed program saw. */
#include <setjmp.h>

struct meanings {
  int terminator_found;
  double strtod_value;
  int end_written;
  int setjmp_result;
  int abort_returned;
  jmp_buf unused;
};

void module_unit(struct meanings* seen);

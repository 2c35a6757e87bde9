/* The public header alone, in a freestanding C unit: a program of the system
 * includes nothing else. */
#include "velkshim.h"

typedef char velkshim_header_constants_hold[(EOF == -1 && SEEK_SET == 0 && SEEK_CUR == 1 && SEEK_END == 2) ? 1 : -1];

double velkshim_header_check_c(FILE* stream, va_list args) {
  char line[16];
  fgets(line, (int)sizeof line, stream);
  vfprintf(stream, "%s", args);
  return atof(line) + (double)sizeof(jmp_buf) + (double)sizeof(time_t);
}

/*
 * Prints the broken condition as a %s argument, so percent signs in it stay literal, then exits.
 */
#include "assert_stop/assert_stop.h"

#include "system.h"

namespace velk {

void assert_stop(const char* unit, int line, const char* condition) {
  printf("ASSERT failure %s:%d: %s\n", unit, line, condition);
  exit(1);
}

}  // namespace velk

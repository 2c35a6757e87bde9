/*
 * Breaks down the time into one static struct that each call overwrites.
 */
#include <time.h>

#include "../_velk_support.h"

struct tm* gmtime(const time_t* t) {
  static struct tm fields;
  _velk_civil_from_seconds(*t, &fields);
  return &fields;
}

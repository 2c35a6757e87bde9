#include <time.h>

/* The system has no calendar clock: ISO C's answer for that. */
time_t _velk_iso_time(time_t* t) {
  time_t none = (time_t)-1;
  if (t) *t = none;
  return none;
}

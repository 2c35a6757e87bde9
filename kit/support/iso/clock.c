#include <velkshim.h>
#include <time.h>

/* The module's time is the system's tick counter, in milliseconds; unsigned
 * differences stay right across its wrap. */
clock_t clock(void) {
  static time_t start;
  static int started;
  time_t now = time(0);
  if (!started) {
    start = now;
    started = 1;
  }
  return (clock_t)(unsigned)(now - start);
}

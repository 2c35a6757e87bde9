#include <time.h>

#include "../_velk_support.h"

/* Fields out of their ranges carry into the next larger ones, as ISO C
 * says; the fields are then rewritten from the result. Local time is UTC. */
time_t mktime(struct tm* fields) {
  long long month = fields->tm_mon, year = fields->tm_year + 1900LL + month / 12, seconds;
  month %= 12;
  if (month < 0) {
    month += 12;
    year--;
  }
  seconds = (_velk_days_from_civil(year, (int)month + 1, 1) + fields->tm_mday - 1) * 86400 +
            fields->tm_hour * 3600LL + fields->tm_min * 60LL + fields->tm_sec;
  if (seconds < 0 || seconds >= (long long)(time_t)-1) return (time_t)-1;
  _velk_civil_from_seconds((unsigned long long)seconds, fields);
  return (time_t)seconds;
}

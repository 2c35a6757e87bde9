/* Days and dates of the proleptic Gregorian calendar, counted in 400-year
 * eras of 146097 days that start on 1 March, so that the leap day is the
 * last day of its year and a month's first day is (153 m + 2) / 5 days into
 * the year for the month m counted from March. */
#include <time.h>

#include "../_velk_support.h"

long long _velk_days_from_civil(long long year, int month, int day) {
  long long era, year_of_era, day_of_year, day_of_era;
  int march_month = month > 2 ? month - 3 : month + 9;
  year -= month <= 2;
  era = (year >= 0 ? year : year - 399) / 400;
  year_of_era = year - era * 400;
  day_of_year = (153 * march_month + 2) / 5 + day - 1;
  day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468; /* 719468: 0000-03-01 to 1970-01-01 */
}

void _velk_civil_from_seconds(unsigned long long seconds, struct tm* fields) {
  long long days = (long long)(seconds / 86400), era, day_of_era, year_of_era, day_of_year, year;
  int march_month, month, day;
  unsigned rest = (unsigned)(seconds % 86400);
  fields->tm_sec = (int)(rest % 60);
  fields->tm_min = (int)(rest / 60 % 60);
  fields->tm_hour = (int)(rest / 3600);
  fields->tm_wday = (int)((days + 4) % 7); /* 1970-01-01 was a Thursday */
  days += 719468;
  era = days / 146097;
  day_of_era = days - era * 146097;
  year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  year = year_of_era + era * 400;
  day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  march_month = (int)((5 * day_of_year + 2) / 153);
  day = (int)(day_of_year - (153 * march_month + 2) / 5 + 1);
  month = march_month < 10 ? march_month + 3 : march_month - 9;
  year += month <= 2;
  fields->tm_mday = day;
  fields->tm_mon = month - 1;
  fields->tm_year = (int)(year - 1900);
  fields->tm_yday = (int)(days - 719468 - _velk_days_from_civil(year, 1, 1));
  fields->tm_isdst = 0;
}

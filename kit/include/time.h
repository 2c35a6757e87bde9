/* The clock of the system. A unit that includes velkshim.h first gets the
 * module's time: the system tick count, nothing stored through t. Any other
 * unit gets ISO C's meaning (see _velk_system.h), as far as the system can
 * give it: the system has a tick counter (milliseconds) but no calendar
 * clock, so clock measures time and time says the calendar time is not
 * available. The conversions work on their own: a time_t counts seconds
 * since 1970-01-01 00:00:00 UTC (unsigned, to 2106), and local time is UTC,
 * for the system knows no time zone. */
#ifndef _VELK_TIME_H
#define _VELK_TIME_H

#include "_velk_system.h"

#ifndef VELKSHIM_TIME_T_DEFINED
#define VELKSHIM_TIME_T_DEFINED
typedef unsigned int time_t;
#endif

/* The system's ticks since the program's first call of clock. */
typedef long clock_t;
#define CLOCKS_PER_SEC ((clock_t)1000)

struct tm {
  int tm_sec;
  int tm_min;
  int tm_hour;
  int tm_mday;
  int tm_mon;
  int tm_year;
  int tm_wday;
  int tm_yday;
  int tm_isdst;
};

_VELK_BEGIN

#ifdef _VELK_MODULE_MEANING
VELKSHIM_API time_t time(time_t* t);
#else
/* (time_t)-1, stored through t too when t is not null: no calendar time. */
time_t time(time_t* t) _VELK_ISO_LABEL(time);
#endif

clock_t clock(void);
double difftime(time_t later, time_t earlier);
/* (time_t)-1 for a time before 1970 or after 2106. */
time_t mktime(struct tm* fields);
struct tm* gmtime(const time_t* t);
struct tm* localtime(const time_t* t);
char* asctime(const struct tm* fields);
char* ctime(const time_t* t);
/* Every conversion of C99, checked as such (not as another system's). */
size_t strftime(char* text, size_t size, const char* format, const struct tm* fields)
    __attribute__((__format__(__gnu_strftime__, 3, 0)));

_VELK_END

#endif

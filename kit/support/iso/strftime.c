#include <stdio.h>
#include <string.h>
#include <time.h>

#include "../_velk_support.h"

static const char* const day_names[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                         "Saturday"};
static const char* const month_names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

static int is_leap(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

/* The ISO 8601 week-based year and week of the date (weeks start on
 * Monday; week 1 holds the year's first Thursday). */
static int iso_week(const struct tm* t, long long* week_year) {
  long long year = t->tm_year + 1900LL;
  int monday_based = (t->tm_wday + 6) % 7;
  int week = (t->tm_yday - monday_based + 10) / 7;
  if (week < 1) {
    year--;
    week = (t->tm_yday + 365 + is_leap(year) - monday_based + 10) / 7;
  } else if (week == 53 && t->tm_yday - monday_based + 3 >= 365 + is_leap(year)) {
    year++;
    week = 1;
  }
  *week_year = year;
  return week;
}

/* One conversion into piece; the composite ones recurse through strftime.
 * Returns 0 for a conversion this reader does not know. */
static int convert(char* piece, size_t size, char c, const struct tm* t) {
  long long week_year;
  int hour12 = t->tm_hour % 12 ? t->tm_hour % 12 : 12;
  const char* day = (unsigned)t->tm_wday < 7 ? day_names[t->tm_wday] : "?";
  const char* month = (unsigned)t->tm_mon < 12 ? month_names[t->tm_mon] : "?";
  switch (c) {
    case 'a': return snprintf(piece, size, "%.3s", day), 1;
    case 'A': return snprintf(piece, size, "%s", day), 1;
    case 'b':
    case 'h': return snprintf(piece, size, "%.3s", month), 1;
    case 'B': return snprintf(piece, size, "%s", month), 1;
    case 'c': return strftime(piece, size, "%a %b %e %H:%M:%S %Y", t), 1;
    case 'C': return snprintf(piece, size, "%02lld", (t->tm_year + 1900LL) / 100), 1;
    case 'd': return snprintf(piece, size, "%02d", t->tm_mday), 1;
    case 'D':
    case 'x': return strftime(piece, size, "%m/%d/%y", t), 1;
    case 'e': return snprintf(piece, size, "%2d", t->tm_mday), 1;
    case 'F': return strftime(piece, size, "%Y-%m-%d", t), 1;
    case 'g': return iso_week(t, &week_year), snprintf(piece, size, "%02lld", week_year % 100), 1;
    case 'G': return iso_week(t, &week_year), snprintf(piece, size, "%lld", week_year), 1;
    case 'H': return snprintf(piece, size, "%02d", t->tm_hour), 1;
    case 'I': return snprintf(piece, size, "%02d", hour12), 1;
    case 'j': return snprintf(piece, size, "%03d", t->tm_yday + 1), 1;
    case 'm': return snprintf(piece, size, "%02d", t->tm_mon + 1), 1;
    case 'M': return snprintf(piece, size, "%02d", t->tm_min), 1;
    case 'n': return snprintf(piece, size, "\n"), 1;
    case 'p': return snprintf(piece, size, "%s", t->tm_hour < 12 ? "AM" : "PM"), 1;
    case 'r': return strftime(piece, size, "%I:%M:%S %p", t), 1;
    case 'R': return strftime(piece, size, "%H:%M", t), 1;
    case 'S': return snprintf(piece, size, "%02d", t->tm_sec), 1;
    case 't': return snprintf(piece, size, "\t"), 1;
    case 'T':
    case 'X': return strftime(piece, size, "%H:%M:%S", t), 1;
    case 'u': return snprintf(piece, size, "%d", t->tm_wday ? t->tm_wday : 7), 1;
    case 'U': return snprintf(piece, size, "%02d", (t->tm_yday + 7 - t->tm_wday) / 7), 1;
    case 'V': return snprintf(piece, size, "%02d", iso_week(t, &week_year)), 1;
    case 'w': return snprintf(piece, size, "%d", t->tm_wday), 1;
    case 'W': return snprintf(piece, size, "%02d", (t->tm_yday + 7 - (t->tm_wday + 6) % 7) / 7), 1;
    case 'y': return snprintf(piece, size, "%02lld", (t->tm_year + 1900LL) % 100), 1;
    case 'Y': return snprintf(piece, size, "%lld", t->tm_year + 1900LL), 1;
    case 'z': return snprintf(piece, size, "+0000"), 1;
    case 'Z': return snprintf(piece, size, "UTC"), 1;
    case '%': return snprintf(piece, size, "%%"), 1;
    default: return 0;
  }
}

/* The C locale's conversions of C99 (E and O modifiers read and ignored);
 * local time is UTC. 0 when the text and its zero do not fit. */
size_t strftime(char* text, size_t size, const char* format, const struct tm* fields) {
  size_t used = 0;
  char piece[128];
  if (size == 0) return 0;
  for (; *format; format++) {
    size_t length;
    if (*format != '%') {
      piece[0] = *format;
      piece[1] = 0;
    } else {
      const char* start = format++;
      if (*format == 'E' || *format == 'O') format++;
      if (!*format || !convert(piece, sizeof piece, *format, fields)) {
        /* Unknown: copied as it stands. */
        size_t n = (size_t)(format - start) + (*format != 0);
        memcpy(piece, start, n);
        piece[n] = 0;
        if (!*format) format--;
      }
    }
    length = strlen(piece);
    if (used + length >= size) return 0;
    memcpy(text + used, piece, length);
    used += length;
  }
  text[used] = 0;
  return used;
}

/*
 * Formats a date into a static buffer that the next call overwrites.
 */
#include <stdio.h>
#include <time.h>

/* "Sun Sep 16 01:03:52 1973\n", in one buffer of the program. */
char* asctime(const struct tm* fields) {
  static const char days[] = "SunMonTueWedThuFriSat";
  static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
  static char text[96];
  /* The cast makes negative values large, so any weekday outside 0 to 6 becomes Sunday and the
     table index stays in range. */
  unsigned day = (unsigned)fields->tm_wday < 7 ? (unsigned)fields->tm_wday : 0;
  unsigned month = (unsigned)fields->tm_mon < 12 ? (unsigned)fields->tm_mon : 0;
  /* Month 8 starts at offset 24, and %.3s stops after "Sep". */
  snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", days + 3 * day, months + 3 * month,
           fields->tm_mday, fields->tm_hour, fields->tm_min, fields->tm_sec, 1900 + fields->tm_year);
  return text;
}

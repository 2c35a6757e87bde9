/* Formatting whose text the compiler can see does not fit: each call must be
 * warned of, and the build of the call that fits must stay silent. */
#include <stdarg.h>
#include <stdio.h>

static char small[8];

static int format_into(const char* format, ...) {
  va_list args;
  int length;
  va_start(args, format);
  length = vsnprintf(small, 4, "%s and more", args); /* warned */
  va_end(args);
  return length + (format != NULL);
}

int main(void) {
  int fits = snprintf(small, sizeof small, "%d", 1234567);
  int too_long = snprintf(small, sizeof small, "%s", "a longer text"); /* warned */
  sprintf(small, "%s", "a longer text");                               /* warned */
  return fits + too_long + format_into("x");
}

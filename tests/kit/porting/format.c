/* Formatting into memory, the same here and under ISO C.
 *
 * Here vsnprintf never truncates: a text that does not fit in the buffer
 * ends the process, and vsnprintf(NULL, 0, ...) to measure a text ends it
 * too. Size every buffer for the longest text its formats can make, with a
 * precision on every %s, and never ask for a length first. snprintf and
 * sprintf are the same calls over vsnprintf and vsprintf. */
#include <stdarg.h>
#include <stdio.h>

#define NAME_MAX_SHOWN 12

/* A printf-like helper over vsnprintf: the caller's formats fit in `size`. */
static const char* format_into(char* buffer, size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(buffer, size, format, args);
  va_end(args);
  return buffer;
}

int main(void) {
  /* 12 characters of name, a count of up to 11 characters, the text around. */
  char row[NAME_MAX_SHOWN + 11 + 16];
  char number[32];
  const char* names[] = {"ant", "a rather long name", ""};
  int counts[] = {3, -2147483647 - 1, 0};
  int i;
  for (i = 0; i < 3; i++)
    printf("%s\n", format_into(row, sizeof row, "[%-*.*s] %d", NAME_MAX_SHOWN, NAME_MAX_SHOWN, names[i], counts[i]));
  snprintf(number, sizeof number, "%.3f", 2.0 / 3.0);
  printf("snprintf: %s\n", number);
  printf("sprintf returns %d\n", sprintf(number, "%05d", 42));
  printf("%s\n", number);
  return 0;
}

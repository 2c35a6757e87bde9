/* Formatting into memory, as under ISO C anywhere.
 *
 * snprintf and vsnprintf keep what fits with its zero and return the whole
 * text's length, so vsnprintf(NULL, 0, ...) measures a text. (In a unit that
 * includes velkshim.h, vsnprintf is the module's: a text that does not fit
 * ends the process.) sprintf has no bound. */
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

/* The whole text's length; as much as fits in `size` is kept. */
static int format_length(char* buffer, size_t size, const char* format, ...) {
  va_list args;
  int length;
  va_start(args, format);
  length = vsnprintf(buffer, size, format, args);
  va_end(args);
  return length;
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
  printf("cut to 8 bytes: %d [%s]\n", format_length(number, 8, "%s and %d", "a long text", 123), number);
  printf("measured: %d\n", format_length(NULL, 0, "%s and %d", "a long text", 123));
  printf("sprintf returns %d\n", sprintf(number, "%05d", 42));
  printf("%s\n", number);
  return 0;
}

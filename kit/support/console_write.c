#include "_velk_stream.h"

/* The system writes texts: a zero byte would end one, so the bytes between
 * zeros go out one run at a time. */
int _velk_io_console_write(const char* text, size_t length) {
  while (length > 0) {
    size_t run = 0;
    while (run < length && text[run] != 0 && run < 0x40000000u) run++;
    if (run > 0 && printf("%.*s", (int)run, text) < 0) return EOF;
    if (run < length && text[run] == 0) run++;
    text += run;
    length -= run;
  }
  return 0;
}

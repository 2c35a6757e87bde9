#include <string.h>

#include "_velk_stream.h"

int puts(const char* text) {
  if (_velk_io_write(stdout, text, strlen(text)) == EOF) return EOF;
  return _velk_io_write(stdout, "\n", 1) == EOF ? EOF : 0;
}

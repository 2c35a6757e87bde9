/*
 * Sends text to a console stream; any other stream gets EBADF, and its failed flag where it is not
 * null.
 */
#include "_velk_stream.h"

int _velk_io_write(FILE* stream, const char* text, size_t length) {
  if (stream == NULL || stream->kind != _VELK_CONSOLE) {
    errno = EBADF;
    if (stream) stream->failed = 1;
    return EOF;
  }
  if (_velk_io_console_write(text, length) == EOF) {
    stream->failed = 1;
    return EOF;
  }
  return 0;
}

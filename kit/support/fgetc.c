#include "_velk_stream.h"

int fgetc(FILE* stream) {
  int c = stream->pushed;
  if (c != EOF) {
    stream->pushed = EOF;
    return c;
  }
  if (stream->kind != _VELK_FILE) {
    if (stream->kind == _VELK_CONSOLE) {
      errno = EBADF;
      stream->failed = 1;
    } else {
      stream->at_end = 1;
    }
    return EOF;
  }
  c = _velk_module_fgetc(stream->module);
  if (c == EOF)
    stream->at_end = 1;
  else
    stream->position++;
  return c;
}

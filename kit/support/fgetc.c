/*
 * Takes a byte from pushed first, then from the buffer, refilling that when head meets tail.
 */
#include "_velk_stream.h"

int fgetc(FILE* stream) {
  int c = stream->pushed;
  if (c != EOF) {
    /* The position already lies past this byte, so it is not advanced here. */
    stream->pushed = EOF;
    return c;
  }
  if (stream->head == stream->tail && _velk_io_refill(stream) == 0) {
    if (stream->kind == _VELK_CONSOLE) {
      errno = EBADF;
      stream->failed = 1;
    } else {
      stream->at_end = 1;
    }
    return EOF;
  }
  stream->position++;
  return stream->buffer[stream->head++];
}

/*
 * Discards read-ahead and seeks the module's stream back to the position the caller sees.
 */
#include "_velk_stream.h"

void _velk_io_drop(FILE* stream) {
  if (stream->head == stream->tail) return;
  stream->head = stream->tail = 0;
  _velk_io_seek(stream, stream->position);
}

/*
 * Replaces the buffer's contents with the next block; 0 means nothing was read.
 */
#include "_velk_stream.h"

size_t _velk_io_refill(FILE* stream) {
  if (stream->kind != _VELK_FILE) return 0;
  stream->head = 0;
  stream->tail = _velk_module_fread(stream->buffer, 1, _VELK_BUFFER_SIZE, stream->module);
  return stream->tail;
}

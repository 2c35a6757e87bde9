#include <string.h>

#include "_velk_stream.h"

/* Every byte that remains, up to size × count: a partial last item is read
 * too, and the position moves past it, as ISO C's fread does. What the
 * buffer holds comes first; the rest straight from the module. */
size_t fread(void* buffer, size_t size, size_t count, FILE* stream) {
  unsigned char* out = buffer;
  size_t wanted, got = 0, pushed = 0, part;
  if (size == 0 || count == 0) return 0;
  if (count > (size_t)-1 / size) count = (size_t)-1 / size;
  wanted = size * count;
  if (stream->pushed != EOF) {
    out[got++] = (unsigned char)stream->pushed;
    stream->pushed = EOF;
    pushed = 1;
  }
  if (stream->kind == _VELK_CONSOLE) {
    errno = EBADF;
    stream->failed = 1;
    return got / size;
  }
  part = stream->tail - stream->head;
  if (part > wanted - got) part = wanted - got;
  if (part > 0) {
    memcpy(out + got, stream->buffer + stream->head, part);
    stream->head += part;
    got += part;
  }
  if (got < wanted && stream->kind == _VELK_FILE) got += _velk_module_fread(out + got, 1, wanted - got, stream->module);
  stream->position += got - pushed;
  if (got < wanted) stream->at_end = 1;
  return got / size;
}

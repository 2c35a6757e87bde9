#include "_velk_stream.h"

/* Any target from 0 up is a position, past the end too (reads there find
 * the end); a target before the start, or one a long cannot reach, fails
 * with EINVAL and leaves the position. Only a seek from the end asks for
 * the file's size. */
int fseek(FILE* stream, long offset, int whence) {
  long long origin, target;
  const long long largest = (unsigned long)-1 / 2;
  if (stream->kind != _VELK_FILE) {
    errno = ESPIPE;
    return -1;
  }
  switch (whence) {
    case SEEK_SET: origin = 0; break;
    case SEEK_CUR: origin = (long long)stream->position - (stream->pushed != EOF); break;
    case SEEK_END: origin = (long long)_velk_io_size(stream); break;
    default: errno = EINVAL; return -1;
  }
  target = origin + offset;
  if (target < 0 || target > largest) {
    errno = EINVAL;
    return -1;
  }
  stream->head = stream->tail = 0;
  _velk_io_seek(stream, (unsigned long long)target);
  stream->position = (unsigned long long)target;
  stream->pushed = EOF;
  stream->at_end = 0;
  return 0;
}

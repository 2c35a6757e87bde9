#include "_velk_stream.h"

/* A file of less than a buffer's size is measured by reading its end into
 * the buffer: a seek from the end lands on 0 and the read takes the whole
 * file. Beyond that, feof of the module's stream is 1 exactly when its
 * position is at the end, and a seek past the end lands on it: so "is the
 * file at most j bytes" is one seek and one feof, and a doubling search
 * finds a bound and halving the size, about 2 log2(size / 8 KiB) calls. The
 * module keeps files below 4 GiB and seeks by long. Once per stream; the
 * buffer is emptied and the module's stream put back at the position. */
unsigned long long _velk_io_size(FILE* stream) {
  unsigned long long low = _VELK_BUFFER_SIZE, high = 2 * _VELK_BUFFER_SIZE;
  const unsigned long long largest = (unsigned long)-1 / 2;
  size_t read;
  if (stream->size_known) return stream->size;
  _velk_module_fseek(stream->module, -(long)_VELK_BUFFER_SIZE, SEEK_END);
  read = _velk_module_fread(stream->buffer, 1, _VELK_BUFFER_SIZE, stream->module);
  if (read < _VELK_BUFFER_SIZE) {
    low = read;
  } else {
    /* The size is at least low; once a probe of high is at the end, at
     * most high. */
    for (;;) {
      if (high > largest) high = largest;
      _velk_module_fseek(stream->module, (long)high, SEEK_SET);
      if (_velk_module_feof(stream->module) || high == largest) break;
      low = high + 1;
      high *= 2;
    }
    while (low < high) {
      unsigned long long middle = low + (high - low) / 2;
      _velk_module_fseek(stream->module, (long)middle, SEEK_SET);
      if (_velk_module_feof(stream->module))
        high = middle;
      else
        low = middle + 1;
    }
  }
  stream->size = low;
  stream->size_known = 1;
  stream->head = stream->tail = 0;
  _velk_io_seek(stream, stream->position);
  return low;
}

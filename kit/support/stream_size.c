#include "_velk_stream.h"

/* feof of the module's stream is 1 exactly when its position is at the end,
 * and a seek past the end lands on it: so "is the file at most j bytes" is
 * one seek and one feof. A doubling search finds a bound, halving the size:
 * about 2 log2(size) calls, once per stream. The module keeps files below
 * 4 GiB and seeks by long. */
unsigned long long _velk_io_size(FILE* stream) {
  unsigned long long low = 0, high = 64, largest = (unsigned long)-1 / 2;
  if (stream->size_known) return stream->size;
  /* The size is at least low; once a probe of high is at the end, at most
   * high. */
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
  stream->size = low;
  stream->size_known = 1;
  stream->head = stream->tail = 0;
  _velk_io_seek(stream, stream->position);
  return low;
}

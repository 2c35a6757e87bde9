/*
 * Seeks from the start, capping the target at long's maximum so the cast cannot turn negative.
 */
#include "_velk_stream.h"

void _velk_io_seek(FILE* stream, unsigned long long target) {
  unsigned long long largest = (unsigned long)-1 / 2;
  if (target > largest) target = largest;
  _velk_module_fseek(stream->module, (long)target, SEEK_SET);
}

#include <stdlib.h>

#include "_velk_stream.h"

/* The standard streams stay: closing one only ends its use. */
int fclose(FILE* stream) {
  if (stream == NULL) {
    errno = EBADF;
    return EOF;
  }
  if (stream->kind != _VELK_FILE) return 0;
  _velk_module_fclose(stream->module);
  free(stream);
  return 0;
}

#include <stdlib.h>
#include <string.h>

#include "_velk_stream.h"

/* Only reading is possible: a mode that writes, appends or updates fails
 * with EROFS, as on a file system mounted read-only. The module keeps the
 * path and the mode it is given until fclose: the path is the record's own
 * copy, the mode a literal. The record, the path and the buffer are one
 * block. */
FILE* fopen(const char* path, const char* mode) {
  FILE* stream;
  size_t length;
  if (path == NULL || mode == NULL || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a')) {
    errno = EINVAL;
    return NULL;
  }
  if (mode[0] != 'r' || memchr(mode, '+', strlen(mode)) != NULL) {
    errno = EROFS;
    return NULL;
  }
  length = strlen(path);
  stream = malloc(sizeof *stream + length + 1 + _VELK_BUFFER_SIZE);
  if (stream == NULL) {
    errno = ENOMEM;
    return NULL;
  }
  memcpy(stream->path, path, length + 1);
  stream->module = _velk_module_fopen(stream->path, "r");
  if (stream->module == NULL) {
    free(stream);
    errno = ENOENT;
    return NULL;
  }
  stream->position = 0;
  stream->size = 0;
  stream->buffer = (unsigned char*)stream->path + length + 1;
  stream->head = stream->tail = 0;
  stream->pushed = EOF;
  stream->kind = _VELK_FILE;
  stream->at_end = stream->failed = stream->size_known = 0;
  return stream;
}

#include <errno.h>
#include <stdio.h>

/* A stream keeps the file it was opened on; the stream is left as it was.
 * Modes that write fail as fopen's do. */
FILE* freopen(const char* path, const char* mode, FILE* stream) {
  (void)path;
  (void)stream;
  errno = mode != NULL && mode[0] == 'r' ? ENOSYS : EROFS;
  return NULL;
}

#include <errno.h>
#include <stdio.h>

/* No file can be made on the system. */
FILE* tmpfile(void) {
  errno = EROFS;
  return NULL;
}

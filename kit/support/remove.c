#include <errno.h>
#include <stdio.h>

/* Files cannot be written on the system, so none can be removed. */
int remove(const char* path) {
  (void)path;
  errno = EROFS;
  return -1;
}

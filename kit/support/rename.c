#include <errno.h>
#include <stdio.h>

/* Files cannot be written on the system, so none can be renamed. */
int rename(const char* from, const char* to) {
  (void)from;
  (void)to;
  errno = EROFS;
  return -1;
}

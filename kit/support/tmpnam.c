#include <errno.h>
#include <stdio.h>

/* No file can be made on the system, so no name would serve. */
char* tmpnam(char* name) {
  (void)name;
  errno = EROFS;
  return NULL;
}

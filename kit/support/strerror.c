#include <errno.h>
#include <stdio.h>
#include <string.h>

/* The texts of the numbers the kit's functions set; any other number gets
 * "Unknown error N", made in one buffer of the program. */
char* strerror(int number) {
  static const struct {
    int number;
    const char* text;
  } texts[] = {
      {0, "Success"},
      {EDOM, "Numerical argument out of domain"},
      {ERANGE, "Numerical result out of range"},
      {EINVAL, "Invalid argument"},
      {EILSEQ, "Invalid or incomplete multibyte or wide character"},
      {ENOENT, "No such file or directory"},
      {EBADF, "Bad file descriptor"},
      {ENOMEM, "Cannot allocate memory"},
      {EACCES, "Permission denied"},
      {ESPIPE, "Illegal seek"},
      {EROFS, "Read-only file system"},
      {ENOSYS, "Function not implemented"},
      {EOVERFLOW, "Value too large for defined data type"},
  };
  static char unknown[32];
  unsigned i;
  for (i = 0; i < sizeof texts / sizeof texts[0]; i++)
    if (texts[i].number == number) return (char*)texts[i].text;
  sprintf(unknown, "Unknown error %d", number);
  return unknown;
}

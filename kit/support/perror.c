#include <errno.h>
#include <stdio.h>
#include <string.h>

void perror(const char* prefix) {
  const char* text = strerror(errno);
  if (prefix && *prefix)
    printf("%s: %s\n", prefix, text);
  else
    printf("%s\n", text);
}

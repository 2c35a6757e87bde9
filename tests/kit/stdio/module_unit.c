/* The module's own streams: fgets drops carriage returns and the line feed
 * and always returns the buffer; feof turns true with the last byte. */
#include <velkshim.h>

#include <stdio.h>

int module_lines(const char* path) {
  FILE* file = fopen(path, "r");
  char line[32];
  int count = 0;
  if (file == NULL) return 2;
  while (!feof(file)) {
    char* got = fgets(line, sizeof line, file);
    printf("module %d: %s [%s]\n", ++count, got == line ? "the buffer" : "null", line);
  }
  printf("module at the end: %s [%s]\n", fgets(line, sizeof line, file) == line ? "the buffer" : "null", line);
  fclose(file);
  return 0;
}

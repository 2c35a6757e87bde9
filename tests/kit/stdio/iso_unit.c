/* A program of two units: this one sees only the standard headers and gets
 * ISO C's streams; module_unit.c includes velkshim.h and gets the module's.
 * Each reads the same file its own way. */
#include <stdio.h>
#include <string.h>

int module_lines(const char* path);

int main(void) {
  FILE* file = fopen("kinds.txt", "r");
  char line[32];
  int count = 0;
  if (file == NULL) return 1;
  while (fgets(line, sizeof line, file) != NULL) {
    size_t length = strlen(line);
    printf("iso %d: %u bytes, line feed %s\n", ++count, (unsigned)length,
           line[length - 1] == '\n' ? "kept" : "absent");
  }
  printf("iso at the end: feof %d\n", feof(file) != 0);
  fclose(file);
  return module_lines("kinds.txt");
}

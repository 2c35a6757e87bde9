/* The ISO C half of the lines benchmark: this unit sees only the standard
 * headers. Each pass opens the file, then reads it line by line; the time
 * counts only the reading. */
#include <stdio.h>
#include <string.h>

unsigned long long bench_ticks(void);

/* Lines read, their bytes, and ftell after each when asked. */
unsigned long long iso_lines(const char* path, int with_ftell, unsigned long long* ticks) {
  static char line[4096];
  unsigned long long bytes = 0, start;
  FILE* file = fopen(path, "r");
  if (file == NULL) return 0;
  start = bench_ticks();
  while (fgets(line, sizeof line, file) != NULL) {
    bytes += strlen(line);
    if (with_ftell) bytes += (unsigned long long)ftell(file) & 1;
  }
  *ticks = bench_ticks() - start;
  fclose(file);
  return bytes;
}

/* Integers with fscanf, ftell after each. */
unsigned long long iso_numbers(const char* path, unsigned long long* ticks) {
  unsigned long long sum = 0, start;
  int value;
  FILE* file = fopen(path, "r");
  if (file == NULL) return 0;
  start = bench_ticks();
  while (fscanf(file, "%d", &value) == 1) sum += (unsigned)value + ((unsigned long long)ftell(file) & 1);
  *ticks = bench_ticks() - start;
  fclose(file);
  return sum;
}

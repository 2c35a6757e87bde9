/* The module's half of the lines benchmark, and its main: the module's own
 * fgets, which keeps no line feed and returns the buffer at the end. Prints
 * the median of seven passes of each case in milliseconds. */
#include <velkshim.h>

#include <stdio.h>
#include <string.h>

unsigned long long iso_lines(const char* path, int with_ftell, unsigned long long* ticks);
unsigned long long iso_numbers(const char* path, unsigned long long* ticks);

unsigned long long bench_ticks(void) { return time(0); }

static unsigned long long module_lines(const char* path, unsigned long long* ticks) {
  static char line[4096];
  unsigned long long bytes = 0, start;
  FILE* file = fopen(path, "r");
  if (file == 0) return 0;
  start = bench_ticks();
  while (!feof(file)) {
    fgets(line, sizeof line, file);
    bytes += strlen(line) + 1;
  }
  *ticks = bench_ticks() - start;
  fclose(file);
  return bytes;
}

#define PASSES 7

static unsigned long long median(unsigned long long* t) {
  int i, j;
  for (i = 1; i < PASSES; i++)
    for (j = i; j > 0 && t[j - 1] > t[j]; j--) {
      unsigned long long x = t[j];
      t[j] = t[j - 1];
      t[j - 1] = x;
    }
  return t[PASSES / 2];
}

int main(void) {
  unsigned long long module[PASSES], iso[PASSES], iso_ftell[PASSES], numbers[PASSES], small[PASSES];
  unsigned long long check = 0;
  int pass;
  /* Interleaved, so that each case meets the same noise. */
  for (pass = 0; pass < PASSES; pass++) {
    check += module_lines("lines.dat", &module[pass]);
    check += iso_lines("lines.dat", 0, &iso[pass]);
    check += iso_lines("lines.dat", 1, &iso_ftell[pass]);
    check += iso_numbers("numbers.dat", &numbers[pass]);
    check += iso_numbers("numbers_tenth.dat", &small[pass]);
  }
  printf("module fgets %llu ms\n", median(module));
  printf("iso fgets %llu ms\n", median(iso));
  printf("iso fgets+ftell %llu ms\n", median(iso_ftell));
  printf("iso fscanf+ftell %llu ms\n", median(numbers));
  printf("iso fscanf+ftell tenth %llu ms\n", median(small));
  printf("check %llu\n", check & 0xff);
  return 0;
}

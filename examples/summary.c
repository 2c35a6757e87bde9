/* summary: count, sum, minimum, maximum and mean of the numbers in a file,
 * one a line; blank lines are skipped.
 *
 * Plain ISO C, written with the idioms of docs/porting.md, so the same
 * source builds for the system (velkshim-cc summary.c -o summary.exe), for
 * its host twin (velkshim-cc --host) and for any C library. The system gives
 * no command line: the file is the one named on it, or sample.txt. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct totals {
  int count;
  double sum, minimum, maximum;
};

static void add(struct totals* totals, double value) {
  if (totals->count == 0 || value < totals->minimum) totals->minimum = value;
  if (totals->count == 0 || value > totals->maximum) totals->maximum = value;
  totals->sum += value;
  totals->count++;
}

static void chop_line_end(char* line) {
  char* end = line + strlen(line);
  while (end > line && (end[-1] == '\n' || end[-1] == '\r')) *--end = '\0';
}

int main(int argc, char** argv) {
  const char* path = argc > 1 && argv[1] != NULL ? argv[1] : "sample.txt";
  struct totals totals = {0, 0.0, 0.0, 0.0};
  char line[128];
  FILE* in = fopen(path, "r");
  if (in == NULL) {
    fprintf(stderr, "summary: cannot open %s\n", path);
    return 1;
  }
  while (fgets(line, sizeof line, in) != NULL) {
    chop_line_end(line);
    if (line[0] != '\0') add(&totals, atof(line));
  }
  fclose(in);

  if (totals.count == 0) {
    fprintf(stderr, "summary: no values in %s\n", path);
    return 2;
  }
  printf("count:   %d\n", totals.count);
  printf("sum:     %g\n", totals.sum);
  printf("minimum: %g\n", totals.minimum);
  printf("maximum: %g\n", totals.maximum);
  printf("mean:    %g\n", totals.sum / totals.count);
  return 0;
}

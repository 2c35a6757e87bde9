// The typical road of a program through the module: open a file, read it line
// by line, convert each line to a number and print the results.
#include "summary.h"

#include "velkshim.h"

namespace {

int print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int length = vfprintf(nullptr, format, args);
  va_end(args);
  return length;
}

struct Totals {
  int count;
  double sum;
  double minimum;
  double maximum;
};

void add(Totals& totals, double value) {
  if (totals.count == 0 || value < totals.minimum) totals.minimum = value;
  if (totals.count == 0 || value > totals.maximum) totals.maximum = value;
  totals.sum += value;
  ++totals.count;
}

}  // namespace

int summarize(const char* path) {
  FILE* stream = fopen(path, "r");
  if (stream == nullptr) {
    print("summary: cannot open %s\n", path);
    return 1;
  }

  Totals totals{0, 0.0, 0.0, 0.0};
  char line[128];
  // fgets drops carriage returns and the line feed; the stream reports its
  // end as soon as the last byte has been read.
  while (!feof(stream)) {
    fgets(line, sizeof line, stream);
    if (line[0] == '\0') continue;
    add(totals, atof(line));
  }
  fclose(stream);

  if (totals.count == 0) {
    print("summary: no values in %s\n", path);
    return 2;
  }
  print("count:   %d\n", totals.count);
  print("sum:     %g\n", totals.sum);
  print("minimum: %g\n", totals.minimum);
  print("maximum: %g\n", totals.maximum);
  print("mean:    %g\n", totals.sum / totals.count);
  return 0;
}

/* report: a sales report from a CSV file.
 *
 * The first line names the currency and the number of rows that follow
 * ("currency EUR rows 9"); each row is "region,item,quantity,unit price".
 * The report lists the total per region, largest first, the best-selling
 * item, the mean price, and a few rows drawn at random for an audit. Bad rows
 * are reported and skipped. */
/* strdup is POSIX. */
#define _POSIX_C_SOURCE 200809L

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_REGIONS 16
#define LINE_MAX_LENGTH 128

struct region {
  char* name;
  double total;
  int rows;
};

static struct region regions[MAX_REGIONS];
static int region_count;

/* Writes one report line, formatted into a buffer of known size. */
static void emit(const char* format, ...) {
  char line[LINE_MAX_LENGTH];
  va_list args;
  va_start(args, format);
  vsnprintf(line, sizeof line, format, args);
  va_end(args);
  printf("%s\n", line);
}

static struct region* find_region(const char* name) {
  int i;
  for (i = 0; i < region_count; i++)
    if (strncmp(regions[i].name, name, LINE_MAX_LENGTH) == 0) return &regions[i];
  if (region_count == MAX_REGIONS) return NULL;
  regions[region_count].name = strdup(name);
  return regions[region_count].name ? &regions[region_count++] : NULL;
}

/* Splits a row at its commas; returns the number of fields found. */
static int split(char* row, char** fields, int most) {
  int count = 0;
  char* comma;
  fields[count++] = row;
  while (count < most && (comma = strchr(row, ',')) != NULL) {
    *comma = '\0';
    row = comma + 1;
    fields[count++] = row;
  }
  return count;
}

static void chop_line_end(char* line) {
  char* end = line + strlen(line);
  while (end > line && (end[-1] == '\n' || end[-1] == '\r')) *--end = '\0';
}

int main(int argc, char** argv) {
  const char* path = argc > 1 && argv[1] != NULL ? argv[1] : "sales.csv";
  char line[LINE_MAX_LENGTH], currency[8], best_item[32] = "";
  double best_quantity = 0, price_sum = 0;
  int expected_rows = 0, row = 0, priced = 0, i, j;
  FILE* in = fopen(path, "r");
  if (in == NULL) {
    fprintf(stderr, "report: cannot open %s\n", path);
    return EXIT_FAILURE;
  }
  if (fscanf(in, "currency %7s rows %d", currency, &expected_rows) != 2) {
    fprintf(stderr, "report: %s: no header line\n", path);
    fclose(in);
    return EXIT_FAILURE;
  }
  fgets(line, sizeof line, in); /* the rest of the header line */
  while (!feof(in)) {
    char* fields[4];
    struct region* region;
    double quantity, price;
    if (fgets(line, sizeof line, in) == NULL) break;
    chop_line_end(line);
    if (line[0] == '\0') continue;
    row++;
    if (split(line, fields, 4) != 4 || (region = find_region(fields[0])) == NULL) {
      fprintf(stderr, "report: row %d skipped\n", row);
      continue;
    }
    quantity = atof(fields[2]);
    price = atof(fields[3]);
    region->total += quantity * price;
    region->rows++;
    price_sum += price;
    priced++;
    if (quantity > best_quantity) {
      best_quantity = quantity;
      snprintf(best_item, sizeof best_item, "%.31s", fields[1]);
    }
  }
  fclose(in);

  for (i = 1; i < region_count; i++) /* largest total first */
    for (j = i; j > 0 && regions[j].total > regions[j - 1].total; j--) {
      struct region swap = regions[j];
      regions[j] = regions[j - 1];
      regions[j - 1] = swap;
    }
  emit("%d of %d rows, %d regions", row, expected_rows, region_count);
  for (i = 0; i < region_count; i++)
    emit("%-10.10s %3d rows %12.2f %s", regions[i].name, regions[i].rows, regions[i].total, currency);
  if (priced > 0) emit("best seller %s (%.0f), mean price %.3f %s", best_item, best_quantity, price_sum / priced, currency);

  srand(2025u | 1u);
  fputs("audit rows:", stdout);
  for (i = 0; i < 3 && row > 0; i++) printf(" %d", rand() / (RAND_MAX / row + 1) + 1);
  fputc('\n', stdout);
  for (i = 0; i < region_count; i++) free(regions[i].name);
  return row == expected_rows ? EXIT_SUCCESS : EXIT_FAILURE;
}

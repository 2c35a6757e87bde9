/* Times the ISO functions a program calls through the standard headers,
 * built once with the kit and once with the host C library (run_iso_bench.sh
 * does both): strtod over several kinds of text, a buffer grown by realloc
 * (doubling, or a byte at a time), and malloc/free pairs. Prints nanoseconds
 * per operation, the median of seven runs.
 *
 * Built by the kit with -DSYSTEM_HEAP, the program includes velkshim.h
 * first and times only the system's own malloc/free pair. */
#ifdef SYSTEM_HEAP
#include <velkshim.h>
#endif
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double seconds(void) { return (double)clock() / CLOCKS_PER_SEC; }

#ifndef SYSTEM_HEAP
static unsigned long long state = 0x9e3779b97f4a7c15ull;

static unsigned long long next64(void) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}

static volatile size_t sink_size;
static volatile double sink;

enum { TEXTS = 4096 };
static char texts[TEXTS][32];

/* One kind of text for strtod: a printf format and how to draw its value. */
static void make_texts(int kind) {
  int i;
  for (i = 0; i < TEXTS; i++) {
    unsigned long long r = next64();
    double value;
    switch (kind) {
      case 0: /* round-trip texts of random doubles of ordinary size */
        value = (double)(r >> 11) / 9007199254740992.0 * 1e6;
        sprintf(texts[i], "%.17g", value);
        break;
      case 1: /* short decimals as data files hold them */
        sprintf(texts[i], "%d.%04d", (int)(r % 2000) - 1000, (int)(r >> 32) % 10000);
        break;
      case 2: /* 15 significant digits */
        value = (double)(r >> 11) / 9007199254740992.0;
        sprintf(texts[i], "%.15g", value);
        break;
      default: /* wide exponents */
        sprintf(texts[i], "%.6ge%d", (double)(r >> 40) / 16777216.0, (int)(r % 600) - 300);
        break;
    }
  }
}

/* Each timing repeats its work until 0.2 s have passed: the kit's clock
 * counts milliseconds. */
static double time_strtod(void) {
  long rounds = 0;
  int i;
  double start = seconds(), sum = 0, elapsed;
  do {
    for (i = 0; i < TEXTS; i++) sum += strtod(texts[i], NULL);
    rounds++;
  } while ((elapsed = seconds() - start) < 0.2);
  sink = sum;
  return elapsed / ((double)rounds * TEXTS) * 1e9;
}

static size_t grow_limit, grow_step;

/* A buffer grown to grow_limit bytes by realloc, each step doubling it
 * (grow_step 0) or adding grow_step bytes, and written as it grows. */
static double time_realloc(void) {
  long rounds = 0;
  double start = seconds(), elapsed;
  do {
    size_t size = 16;
    char* buffer = malloc(size);
    while (size < grow_limit) {
      size_t wanted = grow_step ? size + grow_step : size * 2;
      char* grown = realloc(buffer, wanted);
      if (!grown) abort();
      buffer = grown;
      memset(buffer + size, (int)size, wanted - size);
      size = wanted;
    }
    sink_size = size + (unsigned char)buffer[size / 3];
    free(buffer);
    rounds++;
  } while ((elapsed = seconds() - start) < 0.2);
  return elapsed / (double)rounds * 1e9;
}

#endif

static double time_malloc(void) {
  enum { SLOTS = 64 };
  static void* slots[SLOTS];
  long i = 0, total;
  double start = seconds(), elapsed;
  do {
    long end = i + 100000;
    for (; i < end; i++) {
      int slot = (int)(i % SLOTS);
      free(slots[slot]);
      slots[slot] = malloc(16 + (size_t)(i * 37 % 200));
    }
  } while ((elapsed = seconds() - start) < 0.2);
  total = i;
  for (i = 0; i < SLOTS; i++) {
    free(slots[i]);
    slots[i] = NULL;
  }
  return elapsed / (double)total * 1e9;
}

static int compare(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double median(double (*run)(void)) {
  double runs[7];
  int i;
  for (i = 0; i < 7; i++) runs[i] = run();
  qsort(runs, 7, sizeof runs[0], compare);
  return runs[3];
}

int main(void) {
#ifndef SYSTEM_HEAP
  static const char* const kinds[] = {"17 digits", "short decimals", "15 digits", "wide exponents"};
  int kind;
  for (kind = 0; kind < 4; kind++) {
    make_texts(kind);
    printf("strtod %s: %.1f ns\n", kinds[kind], median(time_strtod));
  }
  grow_limit = 64 << 10;
  printf("realloc doubling to 64 KiB: %.0f ns\n", median(time_realloc));
  grow_limit = 1 << 20;
  printf("realloc doubling to 1 MiB: %.0f ns\n", median(time_realloc));
  grow_limit = 64 << 10;
  grow_step = 1;
  printf("realloc by 1 byte to 64 KiB: %.0f ns\n", median(time_realloc));
  grow_step = 0;
#endif
  printf("malloc/free pair: %.1f ns\n", median(time_malloc));
  return 0;
}

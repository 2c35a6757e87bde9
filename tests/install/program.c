/* A host program built against velkshim: it sums the numbers of a file read
 * through the module's streams and prints draws of its generator and one of
 * its string searches. The host C library gives other draws and another
 * search result, so the output shows which library the calls reached. */
#include <velkshim.h>

static void say(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vfprintf(0, format, args);
  va_end(args);
}

int main(int argc, char** argv) {
  /* Built as a host twin (pkg-config, find_package) it sees no arguments. */
  const char* path = argc > 1 && argv[1] != 0 ? argv[1] : "numbers.txt";
  FILE* data = fopen(path, "r");
  if (data == 0) return 1;
  double sum = 0;
  char line[64];
  /* feof turns true as the last byte is read; fgets never returns null. */
  while (!feof(data)) {
    fgets(line, sizeof line, data);
    sum += atof(line);
  }
  fclose(data);
  say("velkshim %s\n", VELKSHIM_VERSION_STRING);
  say("sum %g\n", sum);
  srand(1);
  int a = rand(), b = rand(), c = rand(), d = rand();
  say("rand %d %d %d %d\n", a, b, c, d);
  say("strchr(s, 0) %s\n", strchr(line, 0) == 0 ? "null" : "not null");
  return 0;
}

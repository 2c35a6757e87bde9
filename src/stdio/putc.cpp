#include "stdio/console.h"
#include "velkshim.h"

// A stream from fopen cannot be written; only the null stream, the console, can.
extern "C" int putc(int c, FILE* stream) {
  if (stream != nullptr) return 0;
  return velk::stdio::put_char(c);
}

// The summary as a program of the host: an optional path argument, by default
// the shipped sample.
#include "summary.h"
#include "velkshim.h"

#ifndef VELK_SAMPLE_PATH
#error "VELK_SAMPLE_PATH names the shipped sample file"
#endif

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : VELK_SAMPLE_PATH;
  _velk_exit(summarize(path));
  return 0;  // reached only when an exit hook returns
}

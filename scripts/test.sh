#!/bin/sh
# Builds everything and runs every test: the host build (with fault injection
# and memcheck), the host build under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets for a fixed number of inputs,
# and VELKSHIM.DLL under Wine.
set -eu
cd "$(dirname "$0")/.."

./scripts/ensure_packages.sh cmake make g++ googletest libgtest-dev libbenchmark-dev binutils \
  clang libclang-rt-14-dev g++-mingw-w64-i686-posix wine wine32:i386 valgrind

jobs=$(nproc 2>/dev/null || echo 2)
for preset in host host-sanitize fuzz pe; do
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

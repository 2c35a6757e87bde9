#!/bin/sh
# Builds everything and runs every test: the host build (with fault injection
# and memcheck), the host build under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets for a fixed number of inputs,
# and VELKSHIM.DLL under Wine; then installs the host and the PE build and
# builds programs from the installed tree, and checks that the images build
# reproducibly.
set -eu
cd "$(dirname "$0")/.."

./scripts/ensure_packages.sh cmake make g++ googletest libgtest-dev libbenchmark-dev binutils \
  clang libclang-rt-14-dev g++-mingw-w64-i686-posix wine wine32:i386 pkgconf valgrind patch gcc-multilib libmpfr-dev

jobs=$(nproc 2>/dev/null || echo 2)
for preset in host host-sanitize fuzz pe; do
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

# The fresh host and PE builds, installed and used as a program's build does.
echo "=== install"
./scripts/install_test.sh
echo "=== reproducible"
./scripts/reproducible_test.sh

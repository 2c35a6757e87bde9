#!/bin/sh
# Builds everything of the Linux host build (the module, its tests, the
# benchmarks, the example) and runs the example program on the shipped
# sample: the typical road of a program through the module.
set -eu
cd "$(dirname "$0")/.."

./scripts/ensure_packages.sh cmake make g++ googletest libgtest-dev libbenchmark-dev binutils

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset host >/dev/null
cmake --build --preset host -j "$jobs" >/dev/null
echo "exports of $(ls build/host/libvelkshim.so):"
nm -D --defined-only --format=just-symbols build/host/libvelkshim.so | tr '\n' ' '
echo
echo "--- example: summary of examples/data/sample.txt"
./build/host/examples/summary examples/data/sample.txt

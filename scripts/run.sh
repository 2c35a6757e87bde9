#!/bin/sh
# The main job on the system: builds VELKSHIM.DLL and the kit (tests off),
# builds the example program examples/summary.c with velkshim-cc, and runs it
# under Wine with velkshim-run, beside VELKSHIM.DLL and the stand-ins of the
# system's libraries.
# Then builds the same source as its host twin against libvelkshim.so and
# runs that too. Both print the summary of examples/data/sample.txt.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

step() { echo "==> $*"; }

step "checking packages"
./scripts/ensure_packages.sh cmake make gcc g++ binutils g++-mingw-w64-i686-posix wine wine32:i386

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -le 8 ] || jobs=8
pe=build/run-pe
host=build/run-host

step "building VELKSHIM.DLL, the stand-ins and the kit ($pe)"
cmake -S . -B "$pe" --toolchain cmake/toolchain-mingw-i686.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVELK_BUILD_TESTS=OFF >/dev/null
cmake --build "$pe" -j "$jobs" >/dev/null
kit_pe="$root/$pe/kit-prefix"
echo "    $(ls "$kit_pe"/lib/velkshim/i686/bin/VELKSHIM.DLL)"

step "building libvelkshim.so and the host kit ($host)"
cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELK_BUILD_TESTS=OFF >/dev/null
cmake --build "$host" -j "$jobs" >/dev/null
kit_host="$root/$host/kit-prefix"

run="$root/$pe/example"
mkdir -p "$run"
step "velkshim-cc examples/summary.c -o summary.exe"
"$kit_pe/bin/velkshim-cc" -O2 -Wall -Wextra -Werror examples/summary.c -o "$run/summary.exe"
echo "    imports: $(i686-w64-mingw32-objdump -p "$run/summary.exe" | sed -n 's/^.*DLL Name: //p' | tr '\n' ' ')"

step "velkshim-run summary.exe, in examples/data (the system gives no command line; it reads sample.txt)"
(cd examples/data && "$kit_pe/bin/velkshim-run" "$run/summary.exe")

step "velkshim-cc --host examples/summary.c -o summary (the host twin)"
"$kit_host/bin/velkshim-cc" --host -O2 -Wall -Wextra -Werror examples/summary.c -o "$root/$host/summary"
step "on the host: summary, in examples/data"
(cd examples/data && "$root/$host/summary")

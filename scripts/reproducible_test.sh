#!/bin/sh
# Builds the module twice, host (ours and the twin's) and PE, in two folders of different paths and
# lengths, and checks that the images are byte for byte the same and name
# neither folder nor the source tree.
set -eu
cd "$(dirname "$0")/.."
source_dir=$(pwd)
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

work=$(mktemp -d "${TMPDIR:-/tmp}/velk-repro.XXXXXX")
trap 'rm -rf "$work"' EXIT
first=$work/a
second=$work/second-build-folder

build() {
  cmake -S "$source_dir" -B "$1/host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELK_BUILD_TESTS=OFF >/dev/null
  cmake --build "$1/host" -j "$jobs" --target velkshim velkshim_twin >/dev/null
  cmake -S "$source_dir" -B "$1/pe" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchain-mingw-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVELK_BUILD_TESTS=OFF >/dev/null
  cmake --build "$1/pe" -j "$jobs" --target velkshim >/dev/null
}
# The presets' own builds serve as the first when the test command has made
# them (build/host and build/pe, the same build types); else one is made.
if [ "${VELK_REPRODUCIBLE_FIRST:-}" = presets ] && [ -f build/host/CMakeCache.txt ] && [ -f build/pe/CMakeCache.txt ]; then
  first=$source_dir/build
else
  build "$first"
fi
build "$second"

failed=0
twin=host/kit-prefix/lib/i386-linux-gnu/libvelkshim.so
for image in host/libvelkshim.so "$twin" pe/bin/VELKSHIM.DLL pe/bin/VELKSHIM.DLL.debug; do
  if ! cmp -s "$first/$image" "$second/$image"; then
    echo "FAIL: $image differs between two builds" >&2
    failed=1
  fi
  for folder in "$first" "$second" "$source_dir"; do
    if grep -q -F -a "$folder" "$second/$image"; then
      echo "FAIL: $image names the folder $folder" >&2
      failed=1
    fi
  done
done
# A zero timestamp in the PE header (4 bytes after the signature and two
# 16-bit fields).
pe=$(od -An -tu4 -j60 -N4 "$second/pe/bin/VELKSHIM.DLL" | tr -d ' ')
stamp=$(od -An -tu4 -j$((pe + 8)) -N4 "$second/pe/bin/VELKSHIM.DLL" | tr -d ' ')
if [ "$stamp" != 0 ]; then
  echo "FAIL: VELKSHIM.DLL carries the timestamp $stamp" >&2
  failed=1
fi
[ "$failed" = 0 ] && echo "reproducible: libvelkshim.so (x86-64 and the twin's i386), VELKSHIM.DLL and its debug file"
exit "$failed"

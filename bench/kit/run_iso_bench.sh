#!/bin/sh
# run_iso_bench.sh PREFIX: iso_bench.c built with the host C library and as
# the kit's host twin (velkshim-cc --host from PREFIX), run one after the
# other, and each case's kit/host ratio. Run by hand; a minute or so.
set -eu
[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
cc="$(cd "$1" && pwd)/bin/velkshim-cc"
work=$(mktemp -d "${TMPDIR:-/tmp}/velkshim-iso-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The twin is a 32-bit program with SSE2 arithmetic: the host C library's
# build is the same.
gcc -m32 -msse2 -mfpmath=sse -O2 "$here/iso_bench.c" -o "$work/host_c"
"$cc" --host -O2 "$here/iso_bench.c" -o "$work/kit"
"$work/host_c" >"$work/host_c.txt"
"$work/kit" >"$work/kit.txt"
printf '%-32s %12s %12s %7s\n' case "host C" kit ratio
paste -d '|' "$work/host_c.txt" "$work/kit.txt" | sed 's/: /|/g; s/ ns//g' | awk -F'|' '{
  printf "%-32s %12s %12s %7.2f\n", $1, $2, $4, ($2 > 0 ? $4 / $2 : 0) }'

#!/bin/sh
# run_lines_bench.sh PREFIX [pe|host]: ISO C's fgets of the kit beside the
# module's own fgets (one program, a unit of each kind) and the host C
# library's, over 64 MiB of lines of 0 to 120 bytes, after the opening;
# also fgets and fscanf with ftell after every item, the latter over a tenth
# of the data too, to show that the cost stays linear. Run by hand.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 PREFIX [pe|host]" >&2; exit 2; }
prefix=$(cd "$1" && pwd)
build=${2:-host}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/velkshim-lines.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
awk 'BEGIN { srand(7); n = 0; while (n < 64 * 1048576) { k = int(rand() * 121); s = "";
  for (i = 0; i < k; i++) s = s sprintf("%c", 97 + (i * 7 + k) % 26); print s; n += k + 1 } }' >lines.dat
awk 'BEGIN { srand(9); for (i = 0; i < 4000000; i++) print int(rand() * 2000000) - 1000000 }' >numbers.dat
head -n 400000 numbers.dat >numbers_tenth.dat
gcc -O2 "$here/host_lines.c" -o host_lines && ./host_lines
if [ "$build" = pe ]; then
  "$prefix/bin/velkshim-cc" -O2 "$here/iso_lines.c" "$here/module_lines.c" -o lines.exe
  "$prefix/bin/velkshim-run" lines.exe
else
  "$prefix/bin/velkshim-cc" --host -O2 "$here/iso_lines.c" "$here/module_lines.c" -o lines
  ./lines
fi

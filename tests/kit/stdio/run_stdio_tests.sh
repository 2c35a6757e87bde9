#!/bin/sh
# run_stdio_tests.sh PREFIX: ISO C's <stdio.h> of the kit, built with
# velkshim-cc from PREFIX, under Wine and as host twins:
# - compare_stdio.c prints what the host C library prints for the same calls
#   (built with gcc, -m32 for the PE build's type widths, stdin at its end);
# - honest.c prints honest.out: the failures of what the system cannot do;
# - iso_unit.c with module_unit.c prints kinds.out: one program, a unit of
#   ISO C's streams beside a unit of the module's own.
# WINEPREFIX, when set, names the Wine prefix; otherwise velkshim-run runs
# the PE programs. KEEP=1 keeps the work folder.
set -eu
export LC_ALL=C

[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cc="$prefix/bin/velkshim-cc"
kit=$(cd "$("$cc" --print-kit-dir)" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/velkshim-stdio.XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

failures=0
pass() { echo "ok    $*"; }
fail() {
  echo "FAIL  $*"
  failures=$((failures + 1))
}

builds=
if [ -f "$kit/i686/bin/VELKSHIM.DLL" ] && command -v wine >/dev/null 2>&1; then builds=pe; fi
"$cc" --host --libs >/dev/null 2>&1 && builds="$builds host"
[ -n "$builds" ] || { echo "neither build of the module is in $prefix" >&2; exit 1; }

# Builds NAME from SOURCES with FLAGS into $dir, runs it there (stdin at its
# end) and compares what it prints, its status last, with EXPECTED.
build_run() { # name expected flags sources...
  name=$1 expected=$2 flags=$3
  shift 3
  # shellcheck disable=SC2086
  if ! "$cc" $mode $flags "$@" -o "$dir/$name$exe" 2>"$dir/$name.build"; then
    cat "$dir/$name.build"
    fail "$build: $name does not build"
    return
  fi
  status=0
  (cd "$dir" && $run "./$name$exe" </dev/null >"$name.output" 2>&1) || status=$?
  echo "[status $status]" >>"$dir/$name.output"
  if diff -u "$expected" "$dir/$name.output"; then pass "$build: $name"; else fail "$build: $name"; fi
}

warnings="-O2 -Wall -Wextra -Werror"
for build in $builds; do
  # The snprintf calls that cut their text do so on purpose.
  compare_flags="$warnings -Wno-format-truncation"
  dir="$work/$build"
  mkdir -p "$dir"
  cp "$here/lines.txt" "$here/numbers.txt" "$here/kinds.txt" "$dir/"
  # Numbers apart by 1 to 7 blanks and line feeds, signs and leading zeros;
  # a word of 700 bytes; a line of 9000 bytes; a short last line.
  awk 'BEGIN { x = 1; for (i = 0; i < 3000; i++) { x = (x * 1103515245 + 12345) % 2147483648;
      printf "%s%0*d", (x % 3 == 0 ? "-" : ""), 1 + x % 9, x % 1000000;
      for (k = 0; k < 1 + x % 7; k++) printf "%s", (k % 3 == 2 ? "\n" : " ") }
    printf "w"; for (i = 0; i < 700; i++) printf "w"; printf "  3.5e-1 ";
    for (i = 0; i < 9000; i++) printf "%c", 97 + i % 26; printf "\ntail 77\n" }' >"$dir/long.txt"
  for size in 0 8191 8192 8193; do head -c $size "$dir/long.txt" >"$dir/size$size.txt"; done
  if [ "$build" = pe ]; then
    mode='' exe=.exe reference=-m32
    # The PE build's format check reads the C99 conversions as msvcrt's
    # formatter would; the kit's formatter takes them all.
    compare_flags="$compare_flags -Wno-format"
    cp "$kit/i686/bin/VELKSHIM.DLL" "$kit"/i686/stand-ins/*.DLL "$dir/"
    if [ -n "${WINEPREFIX:-}" ]; then run="env WINEDEBUG=-all wine"; else run="$prefix/bin/velkshim-run"; fi
  else
    mode=--host exe='' reference='' run=''
  fi
  # shellcheck disable=SC2086
  if gcc $reference -std=c99 $warnings -Wno-format-truncation "$here/compare_stdio.c" -o "$dir/reference" 2>"$dir/ref.err"; then
    status=0
    (cd "$dir" && ./reference </dev/null >reference.txt) || status=$?
    echo "[status $status]" >>"$dir/reference.txt"
    build_run compare_stdio "$dir/reference.txt" "$compare_flags" "$here/compare_stdio.c"
    [ "$failures" -gt 0 ] || pass "$build: $(wc -l <"$dir/reference.txt") lines as the host C library's"
  else
    echo "skip  $build: gcc $reference cannot build the reference ($(head -n 1 "$dir/ref.err"))"
  fi
  if [ "$build" = host ] && [ -f "$dir/reference.txt" ]; then
    # The streams' reads and writes stay inside their blocks: the comparison
    # under memcheck, and its sources with the support library's own under
    # AddressSanitizer and UndefinedBehaviorSanitizer.
    if command -v valgrind >/dev/null 2>&1; then
      if (cd "$dir" && valgrind -q --error-exitcode=1 ./compare_stdio </dev/null >/dev/null 2>memcheck.err); then
        pass "host: compare_stdio clean under memcheck"
      else
        cat "$dir/memcheck.err"
        fail "host: compare_stdio under memcheck"
      fi
    fi
    build_run compare_sanitized "$dir/reference.txt" "-O1 -fno-builtin -fno-tree-loop-distribute-patterns \
      -fsanitize=address,undefined -fno-sanitize-recover=all -Wno-format-truncation" "$here/compare_stdio.c" \
      "$here"/../../../kit/support/*.c
  fi
  build_run honest "$here/honest.out" "$warnings -std=c99" "$here/honest.c"
  build_run kinds "$here/kinds.out" "$warnings" "$here/iso_unit.c" "$here/module_unit.c"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures stdio check(s) failed"
  exit 1
fi
echo "all stdio checks passed"

#!/bin/sh
# run_stdlib_tests.sh PREFIX: ISO C's meaning of the kit's <stdlib.h>,
# <setjmp.h>, <string.h>, <time.h>, <locale.h> and <signal.h>, built with
# velkshim-cc from PREFIX, under Wine (PE build) and as host twins (host
# build), whichever PREFIX holds:
# - compare_iso.c prints every result and must print what the host C library
#   prints (a 32-bit build of it, the system's type widths), the host twin
#   also under memcheck;
# - the programs that end the program, the edges of what the system can give,
#   and a program of two units, one of each meaning, print NAME.out.
#
# WINEPREFIX, when set, names the Wine prefix to use; otherwise a fresh one is
# made in the work folder.
set -eu
export LC_ALL=C TZ=UTC

[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cc="$prefix/bin/velkshim-cc"
[ -x "$cc" ] || { echo "no velkshim-cc in $prefix/bin" >&2; exit 1; }
kit=$(cd "$("$cc" --print-kit-dir)" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/velkshim-stdlib.XXXXXX")
own_wineprefix=
cleanup() {
  if [ -n "$own_wineprefix" ]; then
    WINEPREFIX="$own_wineprefix" wineserver -k 2>/dev/null || true
    WINEPREFIX="$own_wineprefix" wineserver -w 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
pass() { echo "ok    $*"; }
fail() {
  echo "FAIL  $*"
  failures=$((failures + 1))
}
skip() { echo "skip  $*"; }

builds=
if [ -f "$kit/i686/lib/libvelkshim.dll.a" ] && command -v wine >/dev/null 2>&1; then builds=pe; fi
"$cc" --host --libs >/dev/null 2>&1 && builds="$builds host"
[ -n "$builds" ] || { echo "neither build of the module (nor wine for the PE build) is in $prefix" >&2; exit 1; }
case "$builds" in
  *pe*)
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset DISPLAY || true
    if [ -z "${WINEPREFIX:-}" ]; then
      export WINEPREFIX="$work/wineprefix"
      own_wineprefix=$WINEPREFIX
      wine wineboot --init >/dev/null 2>&1
    fi
    ;;
esac

# build NAME SOURCES...: the program of this build in $work/$build.
build_program() {
  name=$1
  shift
  if [ "$build" = pe ]; then
    "$cc" -O2 -Wall -Wextra -Werror "$@" -o "$work/$build/$name.exe"
  else
    "$cc" --host -O2 -Wall -Wextra -Werror "$@" -o "$work/$build/$name"
  fi
}
run_program() { # NAME: its output, then its status
  status=0
  if [ "$build" = pe ]; then
    (cd "$work/$build" && wine "./$1.exe") >"$work/$build/$1.txt" 2>&1 || status=$?
  else
    (cd "$work/$build" && "./$1") >"$work/$build/$1.txt" 2>&1 || status=$?
  fi
  echo "[status $status]" >>"$work/$build/$1.txt"
}

for build in $builds; do
  mkdir -p "$work/$build"
  [ "$build" = host ] || cp "$kit/i686/bin/VELKSHIM.DLL" "$kit"/i686/stand-ins/*.DLL "$work/pe/"
  echo "--- $build: against the host C library"
  # Both builds have the system's data model: a 32-bit build of the reference.
  flags=-m32
  # shellcheck disable=SC2086
  if ! gcc $flags -std=c99 -O2 -Wall -Wextra -Werror "$here/compare_iso.c" -o "$work/compare_ref_$build" \
    2>"$work/ref.err"; then
    skip "$build: gcc $flags cannot build the reference (for -m32: install gcc-multilib)"
  elif build_program compare_iso "$here/compare_iso.c"; then
    "$work/compare_ref_$build" >"$work/$build/compare_iso.expected"
    run_program compare_iso
    echo "[status 0]" >>"$work/$build/compare_iso.expected"
    if cmp -s "$work/$build/compare_iso.expected" "$work/$build/compare_iso.txt"; then
      pass "$build: $(wc -l <"$work/$build/compare_iso.txt") results as the host C library's"
    else
      diff "$work/$build/compare_iso.expected" "$work/$build/compare_iso.txt" | head -20
      fail "$build: results differ from the host C library's"
    fi
    if [ "$build" = host ] && command -v valgrind >/dev/null 2>&1; then
      if (cd "$work/host" && valgrind -q --error-exitcode=1 ./compare_iso >/dev/null 2>"$work/memcheck.err"); then
        pass "host: compare_iso clean under memcheck"
      else
        cat "$work/memcheck.err"
        fail "host: compare_iso under memcheck"
      fi
    fi
  else
    fail "$build: compare_iso.c does not build"
  fi

  echo "--- $build: programs"
  for name in end_exit end_abort end_raise facts mixed; do
    sources="$here/$name.c"
    [ "$name" = mixed ] && sources="$here/mixed_iso.c $here/mixed_module.c"
    # shellcheck disable=SC2086
    if ! build_program "$name" $sources; then
      fail "$build: $name does not build"
      continue
    fi
    run_program "$name"
    if diff -u "$here/$name.out" "$work/$build/$name.txt"; then
      pass "$build: $name"
    else
      fail "$build: $name"
    fi
  done
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"

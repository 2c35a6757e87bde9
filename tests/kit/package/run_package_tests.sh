#!/bin/sh
# run_package_tests.sh BUILD TOOLCHAIN: the PE build installed into a prefix,
# used by a project of its own cross toolchain file (TOOLCHAIN) through
# find_package(velkshim): add_test and velkshim_add_test run its program
# under Wine through the installed velkshim-run.
set -eu
export LC_ALL=C
[ $# -eq 2 ] || { echo "usage: $0 BUILD TOOLCHAIN" >&2; exit 2; }
build=$(cd "$1" && pwd)
toolchain=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/velkshim-package.XXXXXX")
export VELKSHIM_WINEPREFIX="$work/wineprefix"
cleanup() {
  if [ -d "$VELKSHIM_WINEPREFIX" ]; then
    WINEPREFIX="$VELKSHIM_WINEPREFIX" wineserver -k 2>/dev/null || true
    WINEPREFIX="$VELKSHIM_WINEPREFIX" wineserver -w 2>/dev/null || true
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

cmake --install "$build" --prefix "$work/prefix" >/dev/null

echo "--- a cross toolchain of the user's own, with find_package(velkshim)"
project="$work/cross_project"
if cmake -S "$here/cross_project" -B "$project" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -Dvelkshim_DIR="$work/prefix/lib/cmake/velkshim" >"$work/cross.log" 2>&1 &&
  cmake --build "$project" >>"$work/cross.log" 2>&1 &&
  ctest --test-dir "$project" --output-on-failure >>"$work/cross.log" 2>&1; then
  pass "add_test and velkshim_add_test run the program under Wine"
else
  cat "$work/cross.log"
  fail "the cross project's tests"
fi
runs=$(ctest --test-dir "$project" --show-only=json-v1 | grep -cF "\"$work/prefix/bin/velkshim-run\"" || true)
[ "$runs" = 2 ] && pass "both tests name the installed velkshim-run" || fail "$runs of 2 tests name velkshim-run"

[ "$failures" = 0 ] || exit 1
echo "all package checks passed"

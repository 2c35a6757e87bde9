#!/bin/sh
# run_runner_tests.sh PREFIX: how programs of the system end under
# velkshim-run and as host twins, and what velkshim-run refuses.
#
# ends.c ends as each line of statuses.txt says, and both builds give the
# status written there: a status whose low byte is 0 is 1, a fault ends by
# the signal the twin gets. Under velkshim-run a fault leaves the program's
# output alone and reports itself on standard error in one line, with the
# function and line. velkshim-run refuses with 125, naming it, a truncated
# program, a DLL beside it that is damaged, lacks an imported name or imports
# a missing DLL at any depth, a name without its .exe and a VELKSHIM_WINE that is no program.
# DLLs built by velkshim-cc -shared and the toolchain's add_library(SHARED)
# export what is marked or listed in a .def file, import only the system's
# DLLs, and run beside their program. velkshim-run --gdb-batch stops at a
# breakpoint and prints a local. A pipe of its output ends when the program does, also under a long-lived
# Wine server.
set -eu
export LC_ALL=C

[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cc="$prefix/bin/velkshim-cc"
run="$prefix/bin/velkshim-run"
kit=$("$cc" --print-kit-dir)

work=$(mktemp -d "${TMPDIR:-/tmp}/velkshim-runner.XXXXXX")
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

have_pe=0
[ -f "$kit/i686/bin/VELKSHIM.DLL" ] && command -v wine >/dev/null 2>&1 && have_pe=1
have_host=0
"$cc" --host --libs >/dev/null 2>&1 && have_host=1

mkdir "$work/pe" "$work/host"
[ "$have_pe" = 0 ] || "$cc" -g -O2 -Wall -Werror "$here/ends.c" -o "$work/pe/ends.exe"
[ "$have_host" = 0 ] || "$cc" --host -g -O2 -Wall -Werror "$here/ends.c" -o "$work/host/ends"

echo "--- how a program ends, the same on both builds"
run_case() { # build case: prints the status, keeps the output in build/out, build/err
  printf '%s\n' "$2" >"$work/$1/case.txt"
  status=0
  if [ "$1" = pe ]; then
    (cd "$work/pe" && "$run" ends.exe >out 2>err) || status=$?
  else
    (cd "$work/host" && ulimit -c 0 && exec ./ends >out 2>err) 2>/dev/null || status=$?
  fi
  echo "$status"
}
grep -v '^#' "$here/statuses.txt" >"$work/statuses"
while IFS='|' read -r how expected; do
  for build in pe host; do
    eval "[ \"\$have_$build\" = 1 ]" || continue
    status=$(run_case "$build" "$how")
    # A twin's output still in the host's buffers is lost when it faults.
    output=before
    case "$build $how" in "host null" | "host divide" | "host illegal" | "host break") output= ;; esac
    if [ "$status" = "$expected" ] && [ "$(cat "$work/$build/out")" = "$output" ]; then
      pass "$build, $how: status $status"
    else
      fail "$build, $how: status $status, expected $expected; output: $(cat "$work/$build/out")"
    fi
  done
  # A fault: one line of report, the exception, its address, the function
  # and line.
  shown=
  case "$how" in
    null) shown="page fault on write access to 00000000 at 0x*in total (ends.c:[0-9]*)*SIGSEGV*status 139*" ;;
    divide) shown="division by zero at 0x*in quotient (ends.c:[0-9]*)*SIGFPE*status 136*" ;;
    illegal) shown="illegal instruction at 0x*in main (ends.c:[0-9]*)*SIGILL*status 132*" ;;
    break) shown="breakpoint at 0x*in main (ends.c:[0-9]*)*SIGTRAP*status 133*" ;;
  esac
  if [ "$have_pe" = 1 ] && [ -n "$shown" ]; then
    report=$(cat "$work/pe/err")
    # shellcheck disable=SC2254
    case "$report" in
      "velkshim-run: ends.exe: "$shown) [ "$(wc -l <"$work/pe/err")" = 1 ] && pass "pe, $how: $report" ||
        fail "pe, $how: more than one line on standard error: $report" ;;
      *) fail "pe, $how: the report is '$report'" ;;
    esac
  fi
done <"$work/statuses"

if [ "$have_pe" = 1 ]; then
  echo "--- refused with 125, named"
  pe=$work/pe
  printf 'return 0\n' >"$pe/case.txt"
  head -c 3000 "$pe/ends.exe" >"$pe/truncated.exe"
  head -c 200 "$pe/ends.exe" >"$pe/headers.exe"
  for library in lib_gone lib_b lib_a; do
    upper=$(echo "$library" | tr '[:lower:]' '[:upper:]')
    "$cc" -shared "$here/$library.c" $([ "$library" = lib_gone ] || echo "$pe"/lib*.dll.a) -o "$pe/$upper.DLL"
  done
  "$cc" "$here/uses_a.c" "$pe/libLIB_A.dll.a" -o "$pe/uses_a.exe"
  status=0
  (cd "$pe" && "$run" uses_a.exe) || status=$?
  [ "$status" = 42 ] && pass "a chain of DLLs beside the program: status 42" || fail "a chain of DLLs: status $status, expected 42"
  mv "$pe/LIB_GONE.DLL" "$pe/gone"
  mkdir "$pe/folder" "$pe/no-wine"
  printf 'hello' >"$pe/hiprog.exe"
  while IFS='|' read -r what program wine expected; do
    [ -z "$what" ] || [ "${what#\#}" != "$what" ] && continue
    [ "$what" != "a DLL without the name" ] || "$cc" -shared "$here/lib_def.c" "$here/lib_def.def" -o "$pe/LIB_GONE.DLL"
    [ "$what" != "a damaged DLL" ] || head -c 1200 "$pe/gone" >"$pe/LIB_GONE.DLL"
    status=0
    (cd "$pe" && env ${wine:+VELKSHIM_WINE="$wine"} "$run" "$program" >out 2>err) || status=$?
    if [ "$status" = 125 ] && [ ! -s "$pe/out" ] && grep -qF -- "$expected" "$pe/err"; then
      pass "$what: $(cat "$pe/err")"
    else
      fail "$what: status $status, expected 125 and '$expected': $(cat "$pe/out" "$pe/err")"
    fi
  done <<END
a truncated program|truncated.exe||truncated.exe is damaged: 3000 bytes, cut off inside its section
headers cut off|headers.exe||headers.exe is damaged: 200 bytes
a missing DLL two deep|uses_a.exe||uses_a.exe imports LIB_A.DLL, which imports LIB_B.DLL, which imports LIB_GONE.DLL, which is missing: put it beside uses_a.exe
a DLL without the name|uses_a.exe||which imports lib_gone from LIB_GONE.DLL, which the LIB_GONE.DLL beside it does not export
a damaged DLL|uses_a.exe||which imports LIB_GONE.DLL, which is damaged: 1200 bytes
a name without .exe|ends||ends: no such file; the program is ends.exe (velkshim-run ends.exe)
a VELKSHIM_WINE that is no program|ends.exe|$pe/no-wine/wine|VELKSHIM_WINE=$pe/no-wine/wine: no such program
END

  echo "--- DLLs of the system: velkshim-cc -shared and the toolchain's add_library(SHARED)"
  objdump=$("$cc" --print-cc | sed 's/gcc[^/]*$/objdump/')
  exports_of() {
    "$objdump" -p "$1" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[ *[0-9]*\] //p' | tr '\n' ' '
  }
  imports_of() { "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort | tr '\n' ' '; }
  "$cc" -shared -O2 "$here/lib_def.c" "$here/lib_def.def" -o "$pe/LIB_DEF.DLL"
  while IFS='|' read -r image exports; do
    got=$(exports_of "$pe/$image")
    [ "$got" = "$exports" ] && pass "$image exports $got" || fail "$image exports '$got', expected '$exports'"
    foreign=$(imports_of "$pe/$image" | tr ' ' '\n' | grep -vx 'VELKSHIM.DLL\|VELKAPI.DLL\|VELKLIBC.DLL\|LIB_[A-Z]*.DLL\|' || true)
    [ -z "$foreign" ] && pass "$image imports $(imports_of "$pe/$image")" || fail "$image imports $foreign"
  done <<END
LIB_A.DLL|lib_a 
LIB_DEF.DLL|def_twice 
END
  [ -f "$pe/libLIB_DEF.dll.a" ] && pass "the import library libLIB_DEF.dll.a beside LIB_DEF.DLL" ||
    fail "no import library libLIB_DEF.dll.a beside LIB_DEF.DLL"
  cmake -S "$here/dll_project" -B "$work/dll_project" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/velkshim/velkshim-toolchain.cmake" >"$work/dll_project.log" 2>&1 &&
    cmake --build "$work/dll_project" >>"$work/dll_project.log" 2>&1 &&
    ctest --test-dir "$work/dll_project" --output-on-failure >>"$work/dll_project.log" 2>&1 &&
    pass "add_library(SHARED) through the toolchain file, and a program that imports it under ctest" ||
    { cat "$work/dll_project.log"; fail "add_library(SHARED) through the toolchain file"; }
  got=$(exports_of "$work/dll_project/libgreet.dll")
  [ "$got" = "greet_sum " ] && pass "libgreet.dll exports $got" || fail "libgreet.dll exports '$got'"

  echo "--- gdb in one command"
  if command -v gdb-multiarch >/dev/null 2>&1 || command -v gdb >/dev/null 2>&1; then
    "$cc" -g "$here/square.c" -o "$pe/square.exe"
    status=0
    (cd "$pe" && timeout 120 "$run" --gdb-batch "$here/square.gdb" square.exe >gdb.out 2>&1) || status=$?
    if [ "$status" = 0 ] && grep -q '^Breakpoint 1, square (n=7) at .*square.c:5' "$pe/gdb.out" &&
      grep -q '^\$1 = 49$' "$pe/gdb.out"; then
      pass "velkshim-run --gdb-batch stops in square and prints its local"
    else
      cat "$pe/gdb.out"
      fail "velkshim-run --gdb-batch: status $status"
    fi
  else
    echo "skip  velkshim-run --gdb: no gdb"
  fi

  echo "--- pipes end with the program, also under a long-lived server"
  WINEPREFIX="$VELKSHIM_WINEPREFIX" wineserver -k 2>/dev/null || true
  WINEPREFIX="$VELKSHIM_WINEPREFIX" wineserver -w 2>/dev/null || true
  # A server kept by its user, with none of Wine's helpers started yet.
  WINEPREFIX="$VELKSHIM_WINEPREFIX" wineserver -p </dev/null >/dev/null 2>&1
  through_pipe() { (cd "$pe" && timeout 60 sh -c "'$run' ends.exe | cat" >/dev/null) || fail "a run through a pipe did not end"; }
  # The first run starts Wine's helpers; each later one costs Wine's start, a
  # fraction of a second, where a helper holding the pipe costs seconds, or
  # forever.
  through_pipe
  start=$(date +%s%N)
  for round in 1 2 3 4; do through_pipe; done
  milliseconds=$((($(date +%s%N) - start) / 1000000))
  [ "$milliseconds" -le 4000 ] && pass "four more runs through a pipe under a long-lived server: ${milliseconds} ms" ||
    fail "four more runs through a pipe under a long-lived server took ${milliseconds} ms"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures runner check(s) failed"
  exit 1
fi
echo "all runner checks passed"

#!/bin/sh
# run_same_tests.sh PREFIX: a program sees one system on both builds, from
# the kit in PREFIX (a build's staged kit-prefix, or an installed prefix with
# both builds):
#   - model.c prints its data model, the macros that name its system and
#     overflowing conversions exactly as model.out says, on each build and
#     through the driver, the toolchain file and the package;
#   - formats.c, every C99 conversion, builds clean under -Wall -Wextra
#     -Werror and prints formats.out; %I64d draws a warning and a note;
#   - a call, an address and an own declaration of a function the system
#     and the kit lack fail to build, naming it, through every route the
#     prefix has: the driver, the toolchain file, pkg-config and the package;
#   - velkshim-run passes arguments on with one note that they are dropped.
# XDG_CACHE_HOME names the cache folder velkshim-run makes its Wine prefix in.
set -eu
export LC_ALL=C

[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cc="$prefix/bin/velkshim-cc"
run="$prefix/bin/velkshim-run"

work=$(mktemp -d "${TMPDIR:-/tmp}/velkshim-same.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
pass() { echo "ok    $*"; }
fail() {
  echo "FAIL  $*"
  failures=$((failures + 1))
}

builds=
[ ! -f "$prefix/lib/velkshim/i686/lib/libvelkshim.dll.a" ] || builds=pe
[ ! -f "$prefix/lib/velkshim/host/libdir" ] || builds="$builds host"
[ -n "$builds" ] || { echo "no build of the kit in $prefix" >&2; exit 2; }

mode_of() { [ "$1" = pe ] || echo --host; }
program_of() { if [ "$1" = pe ]; then echo "$work/$2.exe"; else echo "$work/$2.$1"; fi; }
run_program() { # build program
  if [ "$1" = pe ]; then "$run" "$2"; else "$2"; fi
}

echo "--- the same program on each build"
for build in $builds; do
  for program in model formats; do
    exe=$(program_of "$build" "$program")
    # shellcheck disable=SC2046
    if ! "$cc" $(mode_of "$build") -O2 -Wall -Wextra -Werror "$here/$program.c" -o "$exe" 2>"$work/build.err"; then
      cat "$work/build.err"
      fail "$build: $program.c does not build clean under -Wall -Wextra -Werror"
      continue
    fi
    if (cd "$work" && run_program "$build" "$exe") >"$work/$program.out" 2>&1 &&
      diff -u "$here/$program.out" "$work/$program.out"; then
      pass "$build: $program.c builds clean and prints $program.out"
    else
      fail "$build: $program.c prints otherwise"
    fi
  done

  # A size of another runtime's formatter: the compiler's warning, and the
  # driver's note of what it does here.
  printf '#include <stdio.h>\nint main(void) { return printf("%%I64d\\n", 1LL) < 0; }\n' >"$work/i64.c"
  # shellcheck disable=SC2046
  "$cc" $(mode_of "$build") -Wall -c "$work/i64.c" -o "$work/i64.o" 2>"$work/i64.err" || true
  if grep -q 'Wformat' "$work/i64.err" && grep -q 'knows no I, I32 or I64 size' "$work/i64.err"; then
    pass "$build: %I64d draws a warning and the note"
  else
    cat "$work/i64.err"
    fail "$build: %I64d passes without the warning and the note"
  fi
done

case " $builds " in
  *" host "*)
    # A host compiler without its 32-bit C library: said so, before any link.
    printf '#!/bin/sh\ncase "$*" in *-print-file-name=libc.so) echo libc.so ;; *) exec gcc "$@" ;; esac\n' >"$work/cc64"
    chmod +x "$work/cc64"
    if VELKSHIM_HOST_CC="$work/cc64" "$cc" --host "$here/model.c" -o "$work/model.cc64" 2>"$work/cc64.err"; then
      fail "host: built with a compiler that has no 32-bit C library"
    elif grep -q "finds no 32-bit C library for the host twin.*gcc-multilib" "$work/cc64.err"; then
      pass "host: a compiler without a 32-bit C library is refused, naming the package"
    else
      cat "$work/cc64.err"
      fail "host: a compiler without a 32-bit C library is refused unclearly"
    fi
    ;;
esac

echo "--- a function the system lacks fails to build, named"
# refuse_call.c calls isatty, refuse_address.c takes unlink's address,
# refuse_own.c declares fileno itself.
refused() { # route log program
  case "$3" in
    refuse_call) name=isatty ;;
    refuse_address) name=unlink ;;
    refuse_own) name=fileno ;;
  esac
  if grep -qF "$name: the system and the kit offer no $name" "$2"; then
    pass "$1, $3: refused, naming $name"
  else
    cat "$2"
    fail "$1, $3: not refused by name ($name)"
  fi
}
programs="refuse_call refuse_address refuse_own"
toolchain="$prefix/lib/cmake/velkshim/velkshim-toolchain.cmake"
for build in $builds; do
  for program in $programs; do
    # shellcheck disable=SC2046
    if "$cc" $(mode_of "$build") "$here/$program.c" -o "$(program_of "$build" "$program")" >"$work/refusal.log" 2>&1; then
      fail "$build driver, $program: built"
    else
      refused "$build driver" "$work/refusal.log" "$program"
    fi
  done
  # CMake: the toolchain file alone, and the package where it is installed.
  host_option=
  [ "$build" = pe ] || host_option=-DVELKSHIM_HOST=ON
  set -- "toolchain file" -DCMAKE_TOOLCHAIN_FILE="$toolchain" $host_option -DUSE_PACKAGE=OFF
  if [ -f "$prefix/lib/cmake/velkshim/velkshim-$build-targets.cmake" ]; then
    set -- "$@" "|" "package" -DCMAKE_PREFIX_PATH="$prefix"
    [ "$build" = host ] ||
      set -- "$@" -DCMAKE_TOOLCHAIN_FILE="$here/../../../cmake/toolchain-mingw-i686.cmake" -Dvelkshim_DIR="$prefix/lib/cmake/velkshim"
  fi
  while [ $# -gt 0 ]; do
    route=$1
    shift
    options=
    while [ $# -gt 0 ] && [ "$1" != "|" ]; do
      options="$options $1"
      shift
    done
    [ $# -eq 0 ] || shift
    project="$work/cmake-$build-$(echo "$route" | tr ' ' -)"
    # shellcheck disable=SC2086
    if ! cmake -S "$here" -B "$project" $options >"$project.log" 2>&1; then
      cat "$project.log"
      fail "$build $route: the project does not configure"
      continue
    fi
    # The same macros and data model as the driver's build.
    model="$project/model"
    [ "$build" = host ] || model="$model.exe"
    if cmake --build "$project" --target model >"$work/model.log" 2>&1 &&
      (cd "$work" && run_program "$build" "$model") >"$work/model.out" 2>&1 &&
      cmp -s "$here/model.out" "$work/model.out"; then
      pass "$build $route: model.c prints model.out"
    else
      cat "$work/model.log" "$work/model.out"
      fail "$build $route: model.c does not build or prints otherwise"
    fi
    for program in $programs; do
      if cmake --build "$project" --target "$program" >"$work/refusal.log" 2>&1; then
        fail "$build $route, $program: built"
      else
        refused "$build $route" "$work/refusal.log" "$program"
      fi
    done
  done
done
pc=$(find "$prefix" -name velkshim.pc | head -n 1)
if [ -n "$pc" ] && command -v pkg-config >/dev/null 2>&1; then
  # shellcheck disable=SC2016
  if PKG_CONFIG_PATH=$(dirname "$pc") sh -c 'cc $(pkg-config --cflags velkshim) -c "$1" -o "$2.o" &&
      cc "$2.o" -o "$2" $(pkg-config --libs velkshim)' sh "$here/model.c" "$work/model.pc" >"$work/model.log" 2>&1 &&
    (cd "$work" && "$work/model.pc") >"$work/model.out" 2>&1 && cmp -s "$here/model.out" "$work/model.out"; then
    pass "pkg-config, compiled and linked apart: model.c prints model.out"
  else
    cat "$work/model.log" "$work/model.out"
    fail "pkg-config: model.c does not build or prints otherwise"
  fi
  for program in $programs; do
    # shellcheck disable=SC2016
    if PKG_CONFIG_PATH=$(dirname "$pc") sh -c 'cc $(pkg-config --cflags velkshim) "$1" -o "$2" $(pkg-config --libs velkshim)' \
      sh "$here/$program.c" "$work/$program.pc" >"$work/refusal.log" 2>&1; then
      fail "pkg-config, $program: built"
    else
      refused pkg-config "$work/refusal.log" "$program"
    fi
  done
fi

case " $builds " in
  *" pe "*)
    echo "--- velkshim-run"
    exe=$(program_of pe model)
    status=0
    (cd "$work" && "$run" "$exe" one two three) >"$work/arguments.out" 2>"$work/arguments.err" || status=$?
    notes=$(grep -c "3 argument(s) passed on, but the system gives a program none" "$work/arguments.err" || true)
    if [ "$status" = 0 ] && [ "$notes" = 1 ] && [ "$(wc -l <"$work/arguments.err")" = 1 ] &&
      cmp -s "$here/model.out" "$work/arguments.out"; then
      pass "velkshim-run with arguments: the program runs as without, and one note says they are dropped"
    else
      cat "$work/arguments.err"
      fail "velkshim-run with arguments: status $status, $notes note(s)"
    fi
    ;;
esac

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"

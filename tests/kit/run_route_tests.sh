#!/bin/sh
# run_route_tests.sh PREFIX: every documented way of building a program
# against the module, from an installed PREFIX that holds both builds, gives
# the same program as velkshim-cc --host: routes/scan.c (fscanf through
# <stdio.h>) and routes/meaning.c (strchr, fmod and a returning abort through
# velkshim.h) print routes/expected.txt. Also: a unit mixing a host C
# library's headers with the system's, in either order, is refused; a user's CMake project runs
# its programs under Wine through ctest and velkshim-run; velkshim-run's
# private Wine prefix and its errors.
#
# XDG_CACHE_HOME names the cache folder velkshim-run makes its Wine prefix in;
# the caller removes it (and stops its Wine server).
set -eu
export LC_ALL=C

[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
routes="$here/routes"
source_dir=$(cd "$here/../.." && pwd)
cc="$prefix/bin/velkshim-cc"
run="$prefix/bin/velkshim-run"
: "${XDG_CACHE_HOME:?set XDG_CACHE_HOME to a folder of the test}"
export XDG_CACHE_HOME

work=$(mktemp -d "${TMPDIR:-/tmp}/velkshim-routes.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
pass() { echo "ok    $*"; }
fail() {
  echo "FAIL  $*"
  failures=$((failures + 1))
}
check() { # description command...
  description=$1
  shift
  if "$@" >"$work/check.log" 2>&1; then pass "$description"; else cat "$work/check.log"; fail "$description"; fi
}

# Runs the route's two programs in a folder with three.txt and compares what
# they print, and their status, with the expected text.
outputs_of() { # folder runner... (the runner gets the program's path)
  folder=$1
  shift
  cp "$routes/three.txt" "$folder/"
  for program in scan meaning; do
    file="$folder/$program"
    [ -e "$file" ] || file="$file.exe"
    status=0
    (cd "$folder" && "$@" "$file") >"$folder/$program.txt" 2>"$folder/$program.err" || status=$?
    # Nothing on standard error: no message of Wine's either.
    cat "$folder/$program.txt" "$folder/$program.err"
    echo "[status $status]"
  done
}
route() { # name folder runner...
  name=$1
  shift
  outputs_of "$@" >"$work/$name.out"
  if diff -u "$routes/expected.txt" "$work/$name.out"; then pass "route $name"; else fail "route $name"; fi
}
direct() { "$@"; }

echo "--- routes"
mkdir -p "$work/driver-host" "$work/driver-pe" "$work/pkg-config"
for program in scan meaning; do
  "$cc" --host -O2 -Wall -Werror "$routes/$program.c" -o "$work/driver-host/$program" || fail "$program: velkshim-cc --host"
  "$cc" -O2 -Wall -Werror "$routes/$program.c" -o "$work/driver-pe/$program.exe" || fail "$program: velkshim-cc"
  # The README's line.
  # shellcheck disable=SC2016
  PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name velkshim.pc | head -n 1)") \
    sh -c 'cc -O2 -Wall -Werror $(pkg-config --cflags velkshim) "$1" -o "$2" $(pkg-config --libs velkshim)' \
    sh "$routes/$program.c" "$work/pkg-config/$program" || fail "$program: pkg-config"
done
route "velkshim-cc --host" "$work/driver-host" direct
route "velkshim-cc, velkshim-run" "$work/driver-pe" "$run"
route "pkg-config" "$work/pkg-config" direct

toolchain="$prefix/lib/cmake/velkshim/velkshim-toolchain.cmake"
cmake_route() { # name runner cmake-options...
  name=$1
  runner=$2
  shift 2
  build="$work/cmake-$(echo "$name" | tr -c 'a-z0-9\n' '-')"
  if cmake -S "$routes" -B "$build" -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" >>"$build.log" 2>&1; then
    route "$name" "$build" "$runner"
  else
    cat "$build.log"
    fail "route $name: build"
  fi
}
cmake_route "find_package, host" direct
cmake_route "toolchain file, host" direct -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVELKSHIM_HOST=ON -DUSE_PACKAGE=OFF
cmake_route "toolchain file, host, find_package" direct -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVELKSHIM_HOST=ON
# A cross toolchain file searches packages in its own root only: name the
# package's folder.
cmake_route "find_package, mingw compiler" "$run" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchain-mingw-i686.cmake" \
  -Dvelkshim_DIR="$prefix/lib/cmake/velkshim"
cmake_route "toolchain file, pe" "$run" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DUSE_PACKAGE=OFF
cmake_route "toolchain file, pe, find_package" "$run" -DCMAKE_TOOLCHAIN_FILE="$toolchain"

echo "--- CMake: ctest through velkshim-run, runtime DLLs"
pe_project="$work/cmake-toolchain-file--pe--find-package"
check "ctest runs the programs under Wine through velkshim-run" ctest --test-dir "$pe_project" --output-on-failure
ctest --test-dir "$pe_project" --show-only=json-v1 | grep -qF "\"$prefix/bin/velkshim-run\"" ||
  fail "ctest does not run the programs through velkshim-run"
dlls=$(sed 's|.*/||' "$pe_project/runtime-dlls.txt" | sort | tr '\n' ' ')
if [ "$dlls" = "VELKAPI.DLL VELKLIBC.DLL VELKSHIM.DLL " ]; then
  pass "\$<TARGET_RUNTIME_DLLS> names the three DLLs"
else
  fail "\$<TARGET_RUNTIME_DLLS> names: $dlls"
fi

echo "--- a host C library's header with the system's"
# The host's headers reached after the system's (-idirafter), as another
# package's include folder would bring them, in either order.
multiarch=$(gcc -print-multiarch 2>/dev/null || true)
glibc_headers="-idirafter /usr/include${multiarch:+ -idirafter /usr/include/$multiarch}"
mingw_headers="-idirafter /usr/i686-w64-mingw32/include"
# The same folders searched before the system's (-I), which would give the
# unit a C library's stdio.h in place of the system's.
glibc_first="-I /usr/include"
mingw_first="-I/usr/i686-w64-mingw32/include"
while read -r label mode headers order; do
  [ "$mode" != - ] || mode=
  kind=$headers
  case "$headers" in
    glibc) headers=$glibc_headers ;;
    mingw) headers=$mingw_headers ;;
    glibc_first) headers=$glibc_first ;;
    mingw_first) headers=$mingw_first ;;
  esac
  # shellcheck disable=SC2086
  if "$cc" $mode $headers -c "$routes/mixed_$order.c" -o "$work/mixed.o" 2>"$work/mixed.err"; then
    fail "mixed headers, $label, $kind, $order: built"
  elif grep -q "a host C library's header is included" "$work/mixed.err"; then
    pass "mixed headers, $label, $kind, $order: refused, saying why"
  else
    cat "$work/mixed.err"
    fail "mixed headers, $label, $kind, $order: refused without saying why"
  fi
done <<END
host --host glibc host_first
host --host glibc system_first
pe - mingw host_first
pe - mingw system_first
host --host glibc_first system_first
pe - mingw_first system_first
pe - glibc_first system_first
END

echo "--- velkshim-run"
state="$XDG_CACHE_HOME/velkshim"
if [ -f "$state/wineprefix/system.reg" ] && [ "$(stat -c %a "$state")" = 700 ]; then
  pass "the Wine prefix is made in \$XDG_CACHE_HOME/velkshim, closed to others"
else
  fail "no Wine prefix in $state, or open to others ($(stat -c %a "$state" 2>/dev/null))"
fi
touch "$work/after-first-run"
"$run" "$work/driver-pe/scan.exe" >/dev/null 2>&1 || true
wineboot_log="$state/wineprefix/.velkshim-wineboot.log"
if [ -f "$wineboot_log" ] && ! [ "$wineboot_log" -nt "$work/after-first-run" ]; then
  pass "the Wine prefix is reused"
else
  fail "the Wine prefix was made again"
fi

# A program whose helper DLL is missing, a program of another system, a
# file that is no PE program, a kit without a stand-in, no Wine at all.
printf 'LIBRARY "HELPER.DLL"\nEXPORTS\n  helper\n' >"$work/helper.def"
i686-w64-mingw32-dlltool -m i386 --input-def "$work/helper.def" --dllname HELPER.DLL --output-lib "$work/libhelper.dll.a"
printf 'int helper(void);\nint main(void) { return helper(); }\n' >"$work/uses_helper.c"
"$cc" "$work/uses_helper.c" "$work/libhelper.dll.a" -o "$work/uses_helper.exe"
printf '#include <stdio.h>\nint main(void) { return puts("hello"); }\n' >"$work/windows.c"
i686-w64-mingw32-gcc "$work/windows.c" -o "$work/windows.exe"
cp -R "$prefix" "$work/no-stand-in"
rm "$work/no-stand-in/lib/velkshim/i686/stand-ins/VELKAPI.DLL"
mkdir "$work/no-wine"
while IFS='|' read -r what tool program path expected; do
  status=0
  PATH=${path:-$PATH} "$tool" "$program" >"$work/run.out" 2>"$work/run.err" || status=$?
  if [ "$status" = 125 ] && [ ! -s "$work/run.out" ] && grep -qF "$expected" "$work/run.err"; then
    pass "velkshim-run, $what: $(cat "$work/run.err")"
  else
    cat "$work/run.out" "$work/run.err"
    fail "velkshim-run, $what: status $status, expected 125 and '$expected'"
  fi
done <<END
missing DLL|$run|$work/uses_helper.exe||imports HELPER.DLL, which is missing
imports of Windows|$run|$work/windows.exe||msvcrt.dll
not a PE program|$run|$work/driver-host/scan||not a program of the system
kit without a stand-in|$work/no-stand-in/bin/velkshim-run|$work/driver-pe/scan.exe||imports VELKAPI.DLL, which is not in
no Wine|$run|$work/driver-pe/scan.exe|$work/no-wine|wine not found: install the packages wine and wine32:i386
END

if [ "$failures" -gt 0 ]; then
  echo "$failures route check(s) failed"
  exit 1
fi
echo "all route checks passed"

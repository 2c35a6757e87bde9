#!/bin/sh
# run_builds_tests.sh PREFIX: what the link line of a program of the system
# gives it when a build asks for more than the kit's link words, through
# velkshim-cc from PREFIX, under Wine and as host twins:
# - -lm, which nearly every build of a C program passes, adds nothing: the
#   program links and runs exactly as without it, and the host twin binds no
#   function to the host's math library (by the driver and by velkshim.pc);
# - -fstack-protector-strong, common in a project's own flags, builds and
#   runs; a write past an array on the stack ends the program with the stop
#   line of smashed.expected, the same on both builds;
# - a shared library without export marks, as portable code writes one,
#   exports its functions through the toolchain file, and a program uses it;
# - a CPATH that names a folder of a C library's headers is refused as -I of
#   one is, where a folder of the program's own headers works;
# - -fsanitize on PE fails to link saying to use the host twin, and its
#   trapping form builds.
# WINEPREFIX, when set, names the Wine prefix; otherwise velkshim-run runs
# the PE programs. KEEP=1 keeps the work folder.
set -eu
export LC_ALL=C

[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cc="$prefix/bin/velkshim-cc"
kit=$(cd "$("$cc" --print-kit-dir)" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/velkshim-builds.XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

nl='
'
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

# Runs the program NAME of $dir there and writes what it prints, its status
# last, to NAME.output.
run_program() { # name
  status=0
  (cd "$dir" && $run "./$1$exe" </dev/null >"$1.output" 2>&1) || status=$?
  echo "[status $status]" >>"$dir/$1.output"
}

# Links math.c with and without -lm (ROUTE: the driver, or pkg-config's
# words after the host compiler's): both must link alike, run alike, and
# the twin must need no math library of the host.
check_lm() { # route
  for with in "" -lm; do
    name=math${with:+-lm}
    built=yes
    if [ "$1" = driver ]; then
      # shellcheck disable=SC2086
      "$cc" $mode -O2 "$here/math.c" -o "$dir/$name$exe" $with 2>"$dir/$name.build" || built=no
    else
      # shellcheck disable=SC2046,SC2086
      gcc $(pkg-config --cflags velkshim) -O2 "$here/math.c" -o "$dir/$name" $with $(pkg-config --libs velkshim) \
        2>"$dir/$name.build" || built=no
    fi
    if [ -z "$with" ]; then alone=$built; else with_lm=$built; fi
    [ "$built" = no ] || run_program "$name"
  done
  if [ "$alone" != "$with_lm" ]; then
    fail "$build ($1): with -lm the program links ($with_lm) where without it it does not ($alone)"
    sed 's/^/    /' "$dir/math.build"
    return
  fi
  if [ "$alone" = yes ] && ! cmp -s "$dir/math.output" "$dir/math-lm.output"; then
    fail "$build ($1): with -lm the program prints otherwise"
    diff "$dir/math.output" "$dir/math-lm.output" || true
    return
  fi
  if [ "$build" = host ] && [ "$alone" = yes ] && readelf -d "$dir/math-lm" | grep -q 'NEEDED.*libm\.'; then
    fail "$build ($1): with -lm the twin needs the host's math library"
    return
  fi
  pass "$build ($1): -lm adds nothing (links: $alone)"
}

for build in $builds; do
  dir="$work/$build"
  mkdir -p "$dir"
  if [ "$build" = pe ]; then
    mode='' exe=.exe
    cp "$kit/i686/bin/VELKSHIM.DLL" "$kit"/i686/stand-ins/*.DLL "$dir/"
    if [ -n "${WINEPREFIX:-}" ]; then run="env WINEDEBUG=-all wine"; else run="$prefix/bin/velkshim-run"; fi
  else
    mode=--host exe='' run=''
  fi

  check_lm driver
  pc="$(dirname "$kit")/i386-linux-gnu/pkgconfig"
  if [ "$build" = host ] && [ -f "$pc/velkshim.pc" ] && command -v pkg-config >/dev/null 2>&1; then
    PKG_CONFIG_PATH=$pc check_lm pkg-config
  fi

  for case in "guarded -fstack-protector-strong" "smashed -fstack-protector-all"; do
    # shellcheck disable=SC2086
    set -- $case
    if ! "$cc" $mode -O0 "$2" -Wall -Wextra -Werror "$here/protector.c" -D"CASE_$1" -o "$dir/$1$exe" 2>"$dir/$1.build"; then
      sed 's/^/    /' "$dir/$1.build"
      fail "$build: $2 does not build"
      continue
    fi
    run_program "$1"
    if diff -u "$here/$1.expected" "$dir/$1.output"; then pass "$build: $1 ($2)"; else fail "$build: $1 ($2)"; fi
  done

  # The compiler searches the folders of CPATH before the system's headers.
  while IFS='|' read -r variable folder expected; do
    status=0
    env "$variable=$here/$folder" "$cc" $mode "$here/own.c" -o "$dir/own$exe" >"$dir/own.build" 2>&1 || status=$?
    if [ "$expected" = builds ]; then
      [ "$status" = 0 ] && pass "$build: $variable naming the program's own headers" ||
        { cat "$dir/own.build"; fail "$build: $variable naming the program's own headers"; }
    elif [ "$status" != 0 ] && grep -q "$expected" "$dir/own.build"; then
      pass "$build: $variable naming a C library's headers is refused"
    else
      cat "$dir/own.build"
      fail "$build: $variable naming a C library's headers: status $status, expected a refusal saying '$expected'"
    fi
  done <<END
CPATH|own_headers|builds
CPATH|host_headers:own_headers|header is included through CPATH $here/host_headers
END

  # -fsanitize on PE: the link fails (the runtime is the host's) and says
  # what to do instead; with its checks as traps it builds and runs.
  if [ "$build" = pe ]; then
    if "$cc" -O2 -fsanitize=address "$here/own.c" -I"$here/own_headers" -o "$dir/asan.exe" >"$dir/asan.build" 2>&1; then
      fail "$build: -fsanitize=address links on PE"
    elif grep -q "^velkshim-cc: note: the sanitizers' runtime is the host's.*--host" "$dir/asan.build"; then
      pass "$build: -fsanitize=address fails to link, saying to use the host twin"
    else
      cat "$dir/asan.build"
      fail "$build: -fsanitize=address fails to link without saying why"
    fi
    if "$cc" -O2 -fsanitize=undefined -fsanitize-undefined-trap-on-error "$here/own.c" -I"$here/own_headers" -o "$dir/own$exe" \
      >"$dir/trap.build" 2>&1 && run_program own && [ "$(cat "$dir/own.output")" = "42${nl}[status 0]" ]; then
      pass "$build: -fsanitize=undefined -fsanitize-undefined-trap-on-error builds and runs"
    else
      cat "$dir/trap.build" "$dir/own.output" 2>/dev/null || true
      fail "$build: -fsanitize=undefined -fsanitize-undefined-trap-on-error"
    fi
  fi

  # A shared library with no export marks, through the toolchain file: its
  # own functions are exported (those of the kit's support library are not),
  # and a program that uses it runs under ctest.
  project="$work/dll_project_$build"
  host_flag=
  [ "$build" = pe ] || host_flag=-DVELKSHIM_HOST=ON
  if cmake -S "$here/dll_project" -B "$project" $host_flag \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/velkshim/velkshim-toolchain.cmake" >"$project.log" 2>&1 &&
    cmake --build "$project" >>"$project.log" 2>&1 &&
    ctest --test-dir "$project" --output-on-failure >>"$project.log" 2>&1; then
    pass "$build: a shared library without export marks, and a program that uses it, through the toolchain file"
  else
    sed 's/^/    /' "$project.log"
    fail "$build: a shared library without export marks, through the toolchain file"
  fi
  if [ "$build" = pe ] && [ -f "$project/libcount.dll" ]; then
    objdump=$("$cc" --print-cc | sed 's/gcc[^/]*$/objdump/')
    exports=$("$objdump" -p "$project/libcount.dll" |
      sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[ *[0-9]*\] //p' | tr '\n' ' ')
    [ "$exports" = "count_digits " ] && pass "$build: libcount.dll exports $exports" ||
      fail "$build: libcount.dll exports '$exports', expected 'count_digits '"
  fi
done

echo "$failures failed"
[ "$failures" -eq 0 ]

#!/bin/bash
# Mutation sweep over the module's sources, run by hand (not part of the test
# command). Each mutant is one line of one file of src/ changed in one simple
# way; the module is rebuilt with it (host build) and run under velkshim-check's
# host twin and the conformance suite. A mutant that both pass is a survivor:
# either a case is missing or the change makes no difference.
#
#   scripts/mutate.sh [--files FILE...] [--max N] [--jobs J] [--kinds LIST] [--sanitize] [--work DIR] [--list]
#
#   --files FILE...  files of src/ to mutate, in this order (default: every
#                    .cpp and .h under src/); the list ends at the next option
#   --max N          try at most N mutants in all, the first N in file order
#   --jobs J         parallel builds, each in a copy of the tree of its own (default 4)
#   --kinds LIST     comma-separated, of: negate (a comparison negated, < to >=),
#                    boundary (< to <=, == kept), constant (an integer +1 and -1),
#                    drop (a statement removed); default all four
#   --sanitize       build under AddressSanitizer and UndefinedBehaviorSanitizer
#                    and run the suite only (the check is not built so): slower,
#                    but catches a mutant that only overruns or leaks
#   --work DIR       copies, builds and the report (default build/mutate)
#   --list           print the mutants and stop
#   --version        the project's version
#   --help           this text
#
# The report, DIR/report.txt, names each mutant's outcome: killed by the
# check, killed by the suite (the check missed it), timed out, not built, or
# survived; survivors are also printed at the end. The status is 0 when the
# sweep ran, whatever survived; 2 for a usage error or a failed setup.
{ # read whole before it runs: an edit of this file during a sweep cannot change it
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
me=mutate.sh

usage() { awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"; }
fail() { echo "$me: $*" >&2; exit 2; }

version=$(sed -n 's/^project(velkshim VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
files=()
max=
jobs=4
kinds=negate,boundary,constant,drop
work=$root/build/mutate
list_only=
sanitize=
while [ $# -gt 0 ]; do
  case "$1" in
    --files)
      shift
      while [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; do files+=("$1"); shift; done
      [ ${#files[@]} -gt 0 ] || fail "--files needs at least one file"
      ;;
    --max) [ $# -ge 2 ] || fail "--max needs a number"; max=$2; shift 2 ;;
    --jobs) [ $# -ge 2 ] || fail "--jobs needs a number"; jobs=$2; shift 2 ;;
    --kinds) [ $# -ge 2 ] || fail "--kinds needs a list"; kinds=$2; shift 2 ;;
    --work) [ $# -ge 2 ] || fail "--work needs a folder"; work=$(realpath -m "$2"); shift 2 ;;
    --list) list_only=1; shift ;;
    --sanitize) sanitize=1; shift ;;
    --version) echo "$me (velkshim) $version"; exit 0 ;;
    -h|--help) usage; exit 0 ;;
    *) fail "unknown argument '$1' (--help lists the options)" ;;
  esac
done

is_count() { case "$1" in ''|*[!0-9]*) return 1 ;; esac; [ "$1" -gt 0 ]; }
[ -z "$max" ] || is_count "$max" || fail "--max wants a positive number, not '$max'"
is_count "$jobs" || fail "--jobs wants a positive number, not '$jobs'"
for kind in ${kinds//,/ }; do
  case "$kind" in negate|boundary|constant|drop) ;; *) fail "unknown kind '$kind' in --kinds" ;; esac
done
command -v python3 >/dev/null || fail "python3 is needed to make the mutants"
if [ ${#files[@]} -eq 0 ]; then
  mapfile -t files < <(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
fi
for i in "${!files[@]}"; do
  file=${files[$i]#./}
  [ -f "$file" ] || fail "no file $file"
  case "$file" in src/*) ;; *) fail "$file is not under src/" ;; esac
  files[$i]=$file
done

mkdir -p "$work"
mutants=$work/mutants.tsv

# One mutant a line: id, file, line number, kind, the line as mutated.
# Comments, strings, preprocessor lines and declarations are left alone;
# positions in a line are found on a copy with its literals blanked out.
python3 - "$mutants" "${max:-0}" "$kinds" "${files[@]}" <<'PYTHON'
import re, sys

out_path, limit, kinds, paths = sys.argv[1], int(sys.argv[2]), set(sys.argv[3].split(',')), sys.argv[4:]
NEGATED = {'<': '>=', '>=': '<', '>': '<=', '<=': '>', '==': '!=', '!=': '=='}
MOVED = {'<': '<=', '<=': '<', '>': '>=', '>=': '>'}
NOT_DROPPED = ('return', 'case ', 'default', 'using ', 'namespace', 'struct ', 'class ', 'enum ', 'template',
               'typedef', 'static_assert', 'extern ', 'constexpr ', 'const ', 'static ', 'auto ', 'alignas',
               'public', 'private', 'friend', '}', '{')
DECLARATION = re.compile(r'^[A-Za-z_][\w:<>,*& ]*[\s*&]+\**[A-Za-z_]\w*\s*(:\s*\d+)?\s*(\[[^\]]*\])?\s*(=.*|\{.*\}|\(.*\))?;$')

def blanked(line, in_comment):
    """The code of the line, literals and comments turned to spaces."""
    out, i, quote = [], 0, None
    while i < len(line):
        c = line[i]
        if in_comment:
            if line.startswith('*/', i):
                in_comment = False
                out.append('  ')
                i += 2
                continue
            out.append(' ')
        elif quote:
            if c == '\\':
                out.append('  ')
                i += 2
                continue
            if c == quote:
                quote = None
            out.append(' ' if quote else c)
        elif line.startswith('//', i):
            out.append(' ' * (len(line) - i))
            break
        elif line.startswith('/*', i):
            in_comment = True
            out.append('  ')
            i += 2
            continue
        elif c in '"\'':
            quote = c
            out.append(c)
        else:
            out.append(c)
        i += 1
    return ''.join(out)[:len(line)].ljust(len(line)), in_comment

rows = []
for path in paths:
    in_comment = False
    previous = ';'
    with open(path) as f:
        lines = f.read().split('\n')
    for number, line in enumerate(lines, 1):
        code, in_comment = blanked(line, in_comment)
        stripped = code.strip()
        if not stripped or stripped.startswith('#'):
            continue
        def emit(kind, text):
            if kind in kinds and text != line:
                rows.append((path, number, kind, text))
        for m in re.finditer(r'(?<=\s)(==|!=|<=|>=|<|>)(?=\s)', code):
            op = m.group(1)
            emit('negate', line[:m.start()] + NEGATED[op] + line[m.end():])
            if op in MOVED:
                emit('boundary', line[:m.start()] + MOVED[op] + line[m.end():])
        for m in re.finditer(r'(?<![\w.])(\d+)(?=[uUlL]*(?![\w.\']))', code):
            digits = m.group(1)
            if len(digits) > 1 and digits[0] == '0':
                continue  # octal
            value = int(digits)
            for changed in (value + 1, value - 1):
                if changed >= 0:
                    emit('constant', line[:m.start()] + str(changed) + line[m.end():])
        whole = previous.endswith((';', '{', '}', ':')) and stripped.endswith(';') and \
            stripped.count('(') == stripped.count(')')
        if whole and not stripped.startswith(NOT_DROPPED) and not DECLARATION.match(stripped):
            emit('drop', line[:len(line) - len(line.lstrip())] + '/* dropped */')
        previous = stripped
if limit > 0:
    rows = rows[:limit]
with open(out_path, 'w') as out:
    for i, (path, number, kind, text) in enumerate(rows, 1):
        out.write('%d\t%s\t%d\t%s\t%s\n' % (i, path, number, kind, text))
PYTHON

total=$(wc -l <"$mutants")
if [ -n "$list_only" ]; then
  awk -F'\t' '{ printf "%4d %s:%d %s: %s\n", $1, $2, $3, $4, $5 }' "$mutants"
  exit 0
fi
[ "$total" -gt 0 ] || fail "no mutants in ${files[*]}"
[ "$jobs" -le "$total" ] || jobs=$total
echo "$me: $total mutants of ${#files[@]} files, $jobs builds"

# A copy of the tree for each build. The mutants are built without -Werror:
# one that only draws a warning still runs.
prepare_slot() {
  local slot=$1 dir=$work/slot-$1
  rm -rf "$dir/tree"
  mkdir -p "$dir/tree"
  tar -C "$root" --exclude=./build --exclude=./.cache --exclude=./.git -cf - . | tar -C "$dir/tree" -xf -
  sed -i 's/list(APPEND VELK_WARNINGS -Werror)/# no -Werror for mutants/' "$dir/tree/CMakeLists.txt"
  local options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) targets=(velkshim velkshim_conformance velkshim_check)
  [ -z "$sanitize" ] || { options=(-DCMAKE_BUILD_TYPE=Debug -DVELK_SANITIZE=ON); targets=(velkshim velkshim_conformance); }
  cmake -S "$dir/tree" -B "$dir/build" "${options[@]}" -DVELK_BUILD_TESTS=ON \
    -DVELK_BUILD_BENCH=OFF -DVELK_BUILD_EXAMPLES=OFF -DVELK_INSTALL=OFF -DVELK_WERROR=OFF >"$dir/setup.log" 2>&1 &&
    cmake --build "$dir/build" -j 2 --target "${targets[@]}" >>"$dir/setup.log" 2>&1 ||
    { echo "$me: build $slot could not be set up, see $dir/setup.log" >&2; return 1; }
  # The unmutated module must pass both, or every outcome would be wrong.
  run_tests "$dir" 2>/dev/null || { echo "$me: build $slot fails its tests unmutated, see $dir/last.log" >&2; return 1; }
}

# 0 both pass; 1 the check fails; 2 the suite fails; 3 a time limit ran out.
run_tests() {
  local dir=$1 status
  : >"$dir/last.log"
  [ ! -x "$dir/build/velkshim-check/velkshim-check" ] ||
  (cd "$dir/build/velkshim-check" && timeout 20 ./velkshim-check) >"$dir/last.log" 2>&1 || {
    status=$?
    [ $status -eq 124 ] && return 3
    return 1
  }
  timeout 180 "$dir/build/tests/conformance/velkshim_conformance" --gtest_brief=1 >>"$dir/last.log" 2>&1 || {
    status=$?
    [ $status -eq 124 ] && return 3
    return 2
  }
  return 0
}

run_slot() {
  local slot=$1 dir=$work/slot-$1 id file number kind text outcome
  : >"$dir/results.tsv"
  while IFS=$'\t' read -r id file number kind text; do
    [ $(((id - 1) % jobs)) -eq "$slot" ] || continue
    TEXT=$text awk -v n="$number" 'NR == n { print ENVIRON["TEXT"]; next } { print }' "$root/$file" >"$dir/tree/$file"
    if ! cmake --build "$dir/build" --target velkshim >"$dir/build.log" 2>&1; then
      outcome="not built"
    else
      set +e
      run_tests "$dir" 2>/dev/null
      case $? in 0) outcome=survived ;; 1) outcome="killed by the check" ;; 2) outcome="killed by the suite" ;;
                 *) outcome="timed out" ;; esac
      set -e
    fi
    cp "$root/$file" "$dir/tree/$file"
    printf '%s\t%s\n' "$id" "$outcome" >>"$dir/results.tsv"
  done <"$mutants"
  cmake --build "$dir/build" --target velkshim >"$dir/build.log" 2>&1
}

pids=()
for ((slot = 0; slot < jobs; ++slot)); do
  (prepare_slot $slot && run_slot $slot) &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ $failed -eq 0 ] || fail "a build failed; its folder under $work says why"

report=$work/report.txt
cat "$work"/slot-*/results.tsv | awk -F'\t' 'FNR == NR { outcome[$1] = $2; next }
             { printf "%s:%d %s: %s: %s\n", $2, $3, $4, outcome[$1], $5 }' - "$mutants" >"$report"
echo "$me: outcomes of $total mutants (report: ${report#"$root"/})"
awk -F': ' '{ print $2 }' "$report" | sort | uniq -c | sort -rn
echo "survivors:"
grep ': survived: ' "$report" | sed 's/: survived: / => /' || echo "  none"
exit 0
}

#!/bin/sh
# Fuzz campaign over every libFuzzer target in tests/fuzz/, one target after
# another, each on all cores. Not part of the test command.
#
#   scripts/fuzz.sh [--runs N | --time SECONDS] [--jobs J] [--minimise] [TARGET...]
#
#   --runs N     executions per target, shared among the workers (default 10000000)
#   --time S     seconds per target instead of a number of executions
#   --jobs J     parallel workers per target (default: every core)
#   --minimise   replace each kept corpus by its minimal merge (else new inputs are added)
#   TARGET       fuzz_format, fuzz_numbers, ... (default: all)
#
# Each target starts from its kept corpus, tests/fuzz/corpus/<target>/, and the
# inputs that add coverage are merged back into it. Work files and findings
# (crash-*, leak-*, timeout-*, oom-*) go to build/fuzz-campaign/<target>/.
# The status is 1 when any target found something.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

runs=10000000
seconds=
jobs=$(nproc 2>/dev/null || echo 2)
minimise=
targets=
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; seconds=; shift 2 ;;
    --time) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --minimise) minimise=1; shift ;;
    -h|--help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets="$targets $1"; shift ;;
  esac
done
[ -n "$targets" ] || targets=$(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >/dev/null

# The same input bound as the short runs of the test command.
max_len=512
found_any=0
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
printf '%-14s %12s %8s %8s %7s %s\n' target execs cov ft corpus findings >"$summary"

for target in $targets; do
  binary=build/fuzz/tests/fuzz/$target
  [ -x "$binary" ] || { echo "fuzz.sh: no target $target" >&2; exit 2; }
  kept=tests/fuzz/corpus/$target
  work=build/fuzz-campaign/$target
  rm -rf "$work/corpus" "$work/logs" "$work/merged"
  mkdir -p "$kept" "$work/corpus" "$work/logs" "$work/findings"
  rm -f "$work"/findings/*

  if [ -n "$seconds" ]; then
    echo "=== $target: $jobs workers, $seconds s"
    limit="-max_total_time=$seconds"
  else
    echo "=== $target: $jobs workers, $runs executions"
    limit="-runs=$(( (runs + jobs - 1) / jobs ))"
  fi
  # Workers share the work corpus and pick up each other's finds.
  (cd "$work/logs" && "$root/$binary" $limit -max_len=$max_len -jobs="$jobs" -workers="$jobs" \
      -print_final_stats=1 -artifact_prefix="$root/$work/findings/" "$root/$work/corpus" "$root/$kept" \
      >/dev/null 2>&1) || true

  execs=$(cat "$work"/logs/fuzz-*.log 2>/dev/null | sed -n 's/^stat::number_of_executed_units: *//p' |
          awk '{ s += $1 } END { print s + 0 }')

  if [ -n "$minimise" ]; then
    mkdir -p "$work/merged"
    if "$binary" -merge=1 -max_len=$max_len "$work/merged" "$kept" "$work/corpus" >"$work/merge.log" 2>&1; then
      rm -rf "$kept" && mv "$work/merged" "$kept"
    else
      echo "fuzz.sh: merging $target failed, kept corpus unchanged (see $work/merge.log)" >&2
    fi
  elif ! "$binary" -merge=1 -max_len=$max_len "$kept" "$work/corpus" >"$work/merge.log" 2>&1; then
    echo "fuzz.sh: merging $target failed (see $work/merge.log)" >&2
  fi

  # Coverage of the kept corpus, as one plain run over it reports it.
  inited=$("$binary" -runs=0 -max_len=$max_len "$kept" 2>&1 | grep -m1 'INITED' || true)
  cov=$(echo "$inited" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
  ft=$(echo "$inited" | sed -n 's/.*ft: \([0-9]*\).*/\1/p')
  files=$(ls "$kept" | wc -l)
  findings=$(ls "$work/findings" | wc -l)
  note=$findings
  if [ "$findings" -gt 0 ]; then
    found_any=1
    note="$findings in $work/findings/"
  fi
  printf '%-14s %12s %8s %8s %7s %s\n' "$target" "$execs" "${cov:-?}" "${ft:-?}" "$files" "$note" >>"$summary"
done

echo
cat "$summary"
exit $found_any

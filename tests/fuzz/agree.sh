#!/bin/sh
# A fuzz target and the corpus replay read each kept input as the same calls:
# the target, in its record mode, describes every input of its kept corpus,
# and each description must be the one the replay keeps in records.txt (the
# c: field of the input's record).
#   agree.sh TARGET BINARY CORPUS RECORDS
set -eu
[ $# -eq 4 ] || { echo "usage: agree.sh TARGET BINARY CORPUS RECORDS" >&2; exit 2; }
target=$1 binary=$2 corpus=$3 records=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$corpus" && ls | LC_ALL=C sort) >"$work/names"
[ -s "$work/names" ] || { echo "agree.sh: no inputs in $corpus" >&2; exit 2; }
# Given files, a libFuzzer target runs each once, in the order named; only
# its leak detection would run an input a second time.
(cd "$corpus" && VELK_FUZZ_RECORD="$work/described" xargs "$binary" -detect_leaks=0 <"$work/names" >"$work/log" 2>&1) || {
  tail -5 "$work/log" >&2
  exit 1
}
paste "$work/names" "$work/described" | sed "s|^|$target/|; s|\t|\tc:|" >"$work/ours"
awk -F'\t' -v prefix="$target/" 'index($1, prefix) == 1 { split($2, fields, " "); print $1 "\t" fields[1] }' \
  "$records" | LC_ALL=C sort >"$work/kept"
if ! diff "$work/kept" "$work/ours" >"$work/diff"; then
  echo "$target: $(grep -c '^>' "$work/diff") of $(wc -l <"$work/names") inputs read otherwise than the replay reads them:" >&2
  head -6 "$work/diff" >&2
  exit 1
fi
echo "$target: $(wc -l <"$work/names") inputs, each read as the replay reads it"

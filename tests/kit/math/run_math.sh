#!/bin/sh
# Builds and runs the math harness (eval.c) with a staged kit.
#   run_math.sh host KIT WORK ORACLE    the host twin's lines, judged by the oracle
#   run_math.sh pe KIT WORK HOST_KIT    the PE program's lines under Wine, which
#                                       must be the bytes of the twin built with
#                                       HOST_KIT (status 77, skipped, without it)
set -eu
mode=$1 kit=$2 work=$3 other=$4
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
flags="-O2 -Wall -Wextra -Werror -I$here"
if [ "$mode" = host ]; then
  # shellcheck disable=SC2086
  "$kit/bin/velkshim-cc" --host $flags "$here/eval.c" -o "$work/math_eval"
  (cd "$work" && ./math_eval >host.out)
  exec "$other" "$work/host.out" --table
fi
# shellcheck disable=SC2086
"$kit/bin/velkshim-cc" $flags "$here/eval.c" -o "$work/math_eval.exe"
wine "$work/math_eval.exe" >"$work/pe.out"
if [ ! -x "$other/bin/velkshim-cc" ]; then
  echo "no host build's kit in $other: the PE output is not compared with the host twin's"
  exit 77
fi
# shellcheck disable=SC2086
"$other/bin/velkshim-cc" --host $flags "$here/eval.c" -o "$work/math_eval_twin"
(cd "$work" && ./math_eval_twin >twin.out)
if cmp -s "$work/pe.out" "$work/twin.out"; then
  echo "the PE program and the host twin print the same $(wc -l <"$work/pe.out") lines"
  exit 0
fi
echo "the PE program and the host twin differ (PE first):"
diff "$work/pe.out" "$work/twin.out" | head -40
exit 1

#!/bin/sh
# test_step.sh NAME COMMAND...: one step of scripts/test.sh. Runs COMMAND with
# its output in build/test-logs/NAME.log, appends "NAME STATUS SECONDS" to
# build/test-logs/steps.txt, says how the step ended, and on a failure prints
# the log. Its status is the command's.
set -u
name=$1
shift
logs=build/test-logs
mkdir -p "$logs"
start=$(date +%s)
status=0
"$@" >"$logs/$name.log" 2>&1 </dev/null || status=$?
seconds=$(($(date +%s) - start))
echo "$name $status $seconds" >>"$logs/steps.txt"
if [ "$status" = 0 ]; then
  echo "=== $name: passed in $seconds s"
else
  echo "=== $name: FAILED (status $status) in $seconds s; its output ($logs/$name.log):"
  cat "$logs/$name.log"
  echo "=== end of $name"
fi
exit "$status"

#!/bin/sh
# Builds one program of the system with a staged kit and runs it (under Wine
# for pe), passing its output and status through.
#   run_program.sh host|pe KIT WORK SOURCE
set -eu
build=$1 kit=$2 work=$3 source=$4
name=$(basename "$source" .c)
mkdir -p "$work"
if [ "$build" = host ]; then
  "$kit/bin/velkshim-cc" --host -O2 -Wall -Wextra -Werror "$source" -o "$work/$name"
  exec "$work/$name"
fi
"$kit/bin/velkshim-cc" -O2 -Wall -Wextra -Werror "$source" -o "$work/$name.exe"
exec wine "$work/$name.exe"

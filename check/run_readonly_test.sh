#!/bin/sh
# run_readonly_test.sh BUILD: installs the PE build into a prefix that only
# root may write and runs velkshim-check from it as an ordinary user (nobody;
# as the current user when not root): the whole check, an ending case from
# --case and from VELKSHIM_CHECK_CASE, and an unknown case. Nothing may be
# written into the prefix.
set -eu
[ $# -eq 1 ] || { echo "usage: $0 BUILD" >&2; exit 2; }
build=$(cd "$1" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/velkshim-readonly.XXXXXX")
chmod 755 "$work"
as_user=
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null 2>&1; then
  as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
fi
cleanup() {
  $as_user env WINEPREFIX="$work/home/wineprefix" wineserver -k 2>/dev/null || true
  $as_user env WINEPREFIX="$work/home/wineprefix" wineserver -w 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
chmod -R a-w "$work/prefix"
mkdir -p "$work/home/tmp"
[ -z "$as_user" ] || chown -R nobody:nogroup "$work/home"
touch "$work/installed"

failures=0
while IFS='|' read -r what arguments environment expected; do
  status=0
  # shellcheck disable=SC2086
  (cd "$work/home" && $as_user env HOME="$work/home" TMPDIR="$work/home/tmp" XDG_CACHE_HOME="$work/home" \
    $environment "$work/prefix/bin/velkshim-check" $arguments >"$work/out" 2>"$work/err") || status=$?
  if [ "$status" = "$expected" ]; then
    echo "ok    $what: status $status"
  else
    cat "$work/out" "$work/err"
    echo "FAIL  $what: status $status, expected $expected"
    failures=$((failures + 1))
  fi
done <<END
the whole check||VELKSHIM_CHECK_CASE=|0
--case exit-status|--case exit-status||3
VELKSHIM_CHECK_CASE=abort-status||VELKSHIM_CHECK_CASE=abort-status|1
an unknown case|--case nothing||125
--help|--help||0
--version|--version||0
END
written=$(find "$work/prefix" -newer "$work/installed" | head -5)
if [ -n "$written" ]; then
  echo "FAIL  written into the prefix: $written"
  failures=$((failures + 1))
fi
# Wine's server keeps its own folder there while it runs.
left=$(ls -A "$work/home/tmp" | grep -v '^wine-' || true)
if [ -n "$left" ]; then
  echo "FAIL  left behind in TMPDIR: $left"
  failures=$((failures + 1))
fi
[ "$failures" = 0 ] || exit 1
echo "velkshim-check runs from a read-only prefix${as_user:+ as nobody}"

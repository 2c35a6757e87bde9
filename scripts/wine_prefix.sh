# Sourced by the test scripts that make a Wine prefix of their own.
#
# stop_wine PREFIX: ends the Wine server of PREFIX, if it has one, and waits
# until it is gone. The server goes on writing the prefix for a few seconds
# after the last program ends, so a prefix is removed only after this.
stop_wine() {
  [ -n "$1" ] && [ -d "$1" ] || return 0
  WINEPREFIX="$1" wineserver -k 2>/dev/null || true
  WINEPREFIX="$1" wineserver -w 2>/dev/null || true
}

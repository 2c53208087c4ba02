#!/bin/sh
# Runs a Windows program under Wine with the build's own prefix (made on first use) and without
# Wine's debug chatter. VARNOK_WINEPREFIX overrides the prefix.
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="${VARNOK_WINEPREFIX:-$here/build/windows/wine-prefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # Parallel first runs wait for one another: the prefix is made once.
  mkdir -p "$(dirname "$WINEPREFIX")"
  flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || wine wineboot -i' >/dev/null 2>&1
fi
exec wine "$@"

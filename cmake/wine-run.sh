#!/bin/sh
# Runs a Windows program under Wine with its build's own prefix (made on first use) and without
# Wine's debug chatter: a 64-bit program in build/windows/wine-prefix, a 32-bit one in the 32-bit
# prefix build/windows32/wine-prefix, as on 32-bit Windows. VARNOK_WINEPREFIX overrides the prefix.
here=$(cd "$(dirname "$0")/.." && pwd)
arch=$("$here/cmake/wine-arch.sh" "$1")
if [ "$arch" = win32 ]; then build=windows32; else build=windows; fi
export WINEPREFIX="${VARNOK_WINEPREFIX:-$here/build/$build/wine-prefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Parallel runs wait for one another while the prefix is checked and, when needed, made once.
mkdir -p "$(dirname "$WINEPREFIX")"
WINEARCH=$arch flock "$WINEPREFIX.lock" sh -c '
  "$1/cmake/wine-stale-prefix.sh" "$WINEPREFIX" "$WINEARCH"
  [ -f "$WINEPREFIX/system.reg" ] || wine wineboot -i' sh "$here" >/dev/null 2>&1
exec wine "$@"

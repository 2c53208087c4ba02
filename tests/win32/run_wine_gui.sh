#!/usr/bin/env bash
# Runs a Windows GUI test program under Wine on its own virtual X display:
#   run_wine_gui.sh PREFIX PROGRAM [ARGS...]
# The Wine prefix is made on first use, a 32-bit one for a 32-bit program; the display and the
# prefix's wineserver end with the run.
set -euo pipefail
prefix=$1; shift
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
exec 9>"$prefix.lock"
flock 9
arch=$("$(dirname "$0")/../../cmake/wine-arch.sh" "$1")
"$(dirname "$0")/../../cmake/wine-stale-prefix.sh" "$prefix" "$arch"
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$prefix"
  WINEARCH=$arch wineboot -i >/dev/null 2>&1
  # Windows inside one virtual desktop: Wine draws the frames and system menus itself, and does
  # not wait for a window manager that is not there each time a window closes.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
  wineserver -w
fi

# A display of our own: Xvfb picks a free number and tells it through file descriptor 3.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$displayfile"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$displayfile")
status=0
wine "$@" || status=$?
exit $status

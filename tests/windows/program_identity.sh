#!/bin/sh
# The two programs of a Windows build say which Windows they are for, and say it truly: both are
# compiled for the build's machine (PE header), the window's manifest names that architecture (a
# wrong one keeps Windows from starting it), and the version information of both says so.
# Usage: program_identity.sh win32|win64 CONSOLE.com WINDOW.exe
arch=$1 com=$2 exe=$3
wine_arch=$(dirname "$(realpath "$0")")/../../cmake/wine-arch.sh
case $arch in
  win32) manifest=x86 text="The build for 32-bit Windows (x86)" ;;
  *) manifest=amd64 text="The build for 64-bit Windows (x64)" ;;
esac
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for program in "$com" "$exe"; do
  [ "$("$wine_arch" "$program")" = "$arch" ] || fail "${program##*/} is not a $arch program"
  strings -el "$program" | grep -qxF "$text" || fail "${program##*/}: no version comment '$text'"
done
got=$(grep -a -o -m1 '<assemblyIdentity type="win32" name="Varnok[^>]*>' "$exe" |
  sed -n 's/.*processorArchitecture="\([^"]*\)".*/\1/p')
[ "$got" = "$manifest" ] || fail "the manifest names '$got', expected '$manifest'"
[ "$failures" = 0 ] && echo "program identity: $arch"
[ "$failures" = 0 ]

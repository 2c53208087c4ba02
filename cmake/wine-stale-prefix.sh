#!/bin/sh
# Removes the Wine prefix PREFIX when no program can start in it any more, so that its user makes
# it again: a 64-bit prefix made while Wine had no 32-bit half has an empty syswow64, and once that
# half is installed (for the 32-bit build) every program in it fails to load kernel32.dll.
#   wine-stale-prefix.sh PREFIX ARCH
prefix=$1 arch=$2
if [ "$arch" = win64 ] && [ -x /usr/lib/wine/wine ] && [ -d "$prefix/drive_c/windows/syswow64" ] &&
  [ -z "$(ls -A "$prefix/drive_c/windows/syswow64")" ]; then
  rm -rf "$prefix"
fi

#!/bin/sh
# Prints the Wine prefix architecture a Windows program needs: win32 for a 32-bit (x86) program,
# win64 for any other, read from the machine field of its PE header.
pe=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ')
machine=$(od -An -tx1 -j$((${pe:-0} + 4)) -N2 "$1" 2>/dev/null | tr -d ' ')
if [ "$machine" = 4c01 ]; then echo win32; else echo win64; fi

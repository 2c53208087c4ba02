#!/bin/bash
# The Linux and the Windows program write the same bytes: the Linux program converts the
# fixtures that the Windows build's command-line test kept, and each workbook must equal the one
# the Windows program wrote of the same fixture. Run by `./dev test` after both builds, outside
# either of them.
# Usage: compare_builds.sh LINUX_PROGRAM WORKBOOKS_DIR
set -u
linux=$1 workbooks=$2
scratch=$(mktemp -d /tmp/varnok-compare-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
for rdt in sample full; do
  if [ ! -f "$workbooks/$rdt.rdt" ]; then
    echo "FAIL: $workbooks/$rdt.rdt is missing (did windows.command_line run?)"
    failures=$((failures + 1))
    continue
  fi
  "$linux" -o "$scratch" "$workbooks/$rdt.rdt" >/dev/null || {
    echo "FAIL: the Linux program could not convert $rdt.rdt"
    failures=$((failures + 1))
    continue
  }
  for book in contacts channels; do
    if ! cmp -s "$scratch/$rdt-$book.xls" "$workbooks/$rdt-$book.xls"; then
      echo "FAIL: $rdt-$book.xls differs between the Linux and the Windows build"
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ] && echo "The Linux and the Windows build write the same workbooks"
exit $((failures > 0))

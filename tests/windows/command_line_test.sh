#!/bin/bash
# The Windows program under Wine: the workbooks of two fixtures kept in WORKBOOKS_DIR (where
# `./dev test` compares them with the Linux build's, tests/windows/compare_builds.sh), and a table
# of Windows cases (UTF-16 names, reserved names, read-only files, files held open, long paths,
# Ctrl+C while a file is staged, the console twin starting the windowed program).
# Usage: command_line_test.sh WINE_RUN PROGRAM RDT_MAKE.exe HOLD_FILE.exe INTERRUPT_SAVE.exe
#        RECORD_ARGUMENTS.exe SAMPLE.txt WORKBOOKS_DIR
set -u
wine_run=$1 exe=$2 rdt_make=$3 hold=$4 interrupt=$5 record=$6 sample_txt=$7 workbooks=$8
scratch=$(mktemp -d /tmp/varnok-wine-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
win() { "$wine_run" "$exe" "$@"; }
# Waits until the file $1 exists: a started Windows program has done its part. Generous, as a
# Wine start can take many seconds on a busy machine; false on timeout.
wait_for() {
  for _ in $(seq 1200); do [ -e "$1" ] && return 0; sleep 0.1; done
  return 1
}

# Fixtures written by the Windows build's rdt-make: the sample, and full.rdt with every table at
# its maximum (channels of both kinds, every reference pointing at a record).
mkdir -p "$scratch/fix"
{
  echo 'radio name="Full Tables" id=16777215'
  for i in $(seq 0 999); do echo "contact name=\"Contact $i\" id=$i"; done
  for i in $(seq 0 249); do
    echo "scanlist name=\"Scan $i\""
    echo "grouplist name=\"Groups $i\""
    echo "named64 name=\"Zone $i\""
  done
  for i in $(seq 0 31); do echo "emergency name=\"Alarm $i\""; done
  for i in $(seq 0 999); do
    mode=digital && [ $((i % 4)) = 0 ] && mode=analog
    echo "channel name=\"Channel $i\" mode=$mode rx=439.$((1000 + i)) tx=431.$((1000 + i))" \
      "contact=$((1 + i * 7 % 1000)) scan=$((1 + i % 250)) group=$((1 + i * 3 % 250))" \
      "emergency=$((1 + i % 32)) timeout=$((i % 38)) rxtone=088.5 txtone=D023N"
  done
} >"$scratch/full.txt"
"$wine_run" "$rdt_make" "$sample_txt" "$scratch/fix/sample.rdt" || fail "fixture sample"
"$wine_run" "$rdt_make" "$scratch/full.txt" "$scratch/fix/full.rdt" || fail "fixture full"

# 1. The workbooks of the sample and of full tables, with their fixtures, for the comparison
#    with the Linux build that `./dev test` makes after both builds ran.
rm -rf "$workbooks" && mkdir -p "$workbooks"
for rdt in sample full; do
  cp "$scratch/fix/$rdt.rdt" "$workbooks/" || fail "fixture $rdt"
  mkdir -p "$scratch/win-$rdt"
  (cd "$scratch" && win --with-lists -o "win-$rdt" "fix\\$rdt.rdt" >/dev/null) ||
    fail "windows $rdt"
  for book in contacts channels lists; do
    cp "$scratch/win-$rdt/$rdt-$book.xls" "$workbooks/" || fail "no $rdt-$book.xls"
  done
  # The JSON line too, run where the file name it gives is the same for both builds.
  (set -o pipefail; cd "$workbooks" && win --json "$rdt.rdt" | tr -d '\r' >"$rdt.json") ||
    fail "windows $rdt --json"
done

# 2. A codeplug in a folder with a German and a Cyrillic name: its workbooks land beside it and
#    the messages name the path correctly.
uni="$scratch/Funkgeräte/Кириллица"
mkdir -p "$uni" && cp "$scratch/fix/sample.rdt" "$uni/Rádio.rdt"
out=$(cd "$scratch" && win 'Funkgeräte\Кириллица\Rádio.rdt' 2>&1) || fail "UTF-16 folder: $out"
[ -f "$uni/Rádio-contacts.xls" ] && [ -f "$uni/Rádio-channels.xls" ] || fail "UTF-16 folder: no workbooks"
grep -q 'Funkgeräte\\Кириллица\\Rádio-contacts.xls' <<<"$out" || fail "UTF-16 message: $out"
# Its JSON line names the file as given and reads back as JSON.
out=$(cd "$scratch" && win --json 'Funkgeräte\Кириллица\Rádio.rdt' | tr -d '\r') || fail "UTF-16 --json: $out"
/usr/bin/python3 -c 'import json, sys
d = json.loads(sys.argv[1])
assert d["file"] == "Funkgeräte\\Кириллица\\Rádio.rdt", d["file"]
assert d["radio"]["name"] == "HVRC Handheld 7", d["radio"]' "$out" || fail "UTF-16 --json: $out"

# 3. Cases: name | arguments | expected status | text the messages contain | what must not appear.
cd "$scratch" || exit 1
cp fix/sample.rdt s.rdt
mkdir -p folder-out/s-contacts.xls ro
cp fix/sample.rdt ro/s.rdt && win -o ro ro/s.rdt >/dev/null
chmod a-w ro/s-contacts.xls 2>/dev/null
# Wine maps the DOS read-only attribute onto the owner's write bit; root writes anyway, so the
# attribute is what the program has to look at.
while IFS='|' read -r name args status text; do
  name=$(echo $name) status=$(echo $status) text=$(echo $text)
  [ -z "$name" ] && continue
  eval "set -- $args"
  got=$(win "$@" 2>&1); rc=$?
  [ "$rc" = "$status" ] || fail "$name: exit $rc, expected $status: $got"
  [ -z "$text" ] || grep -qF -- "$text" <<<"$got" || fail "$name: no '$text' in: $got"
done <<'CASES'
console name as input   | CON                          | 1 | it is not a regular file
NUL as input            | NUL                          | 1 | it is not a regular file
device name with suffix | aux.rdt                      | 1 | it is not a regular file
folder as input         | fix                          | 1 | it is not a regular file
folder as output        | -f -o folder-out s.rdt       | 1 | it is a folder
device name as output   | -f --contacts CON s.rdt      | 1 | Windows reserves this name
trailing dot            | -f --contacts 'x.xls.' s.rdt | 1 | Windows reserves this name
trailing space          | -f --contacts 'x.xls ' s.rdt | 1 | Windows reserves this name
exists without --force  | -o ro ro/s.rdt               | 1 | already exists; use --force
read-only with --force  | -f -o ro ro/s.rdt            | 1 | read-only
CASES
ls -A . | grep -q '\.~xls-' && fail "a temporary file was left behind"

# 4. A path over 260 characters.
long="$scratch/$(printf 'folder-with-a-rather-long-name-%02d/' 1 2 3 4 5 6 7 8 9)"
mkdir -p "$long" && cp fix/sample.rdt "$long/s.rdt"
got=$(win "$long/s.rdt" 2>&1) || fail "long path: $got"
[ ${#long} -gt 260 ] && [ -f "$long/s-channels.xls" ] || fail "long path: no workbook (${#long} chars)"

# 5. A workbook that another process holds open without delete sharing (as Excel does).
cp fix/sample.rdt held.rdt && win held.rdt >/dev/null
cp held-contacts.xls held-before.xls
"$wine_run" "$hold" held-contacts.xls held.ready &
holder=$!
wait_for held.ready || fail "held open: the holder did not start"
got=$(win -f held.rdt 2>&1); rc=$?
rm -f held.ready
wait "$holder"
if [ "$rc" = 0 ]; then
  fail "held open: the file was replaced"
else
  grep -qF "in use by another program" <<<"$got" || fail "held open: $got"
  cmp -s held-contacts.xls held-before.xls || fail "held open: the file changed"
fi

# 6. Ctrl+C while a file is staged: the console handler removes the staged file. Wine delivers
#    console control events only to a program with a console, so the run gets a terminal.
mkdir -p interrupted
if ! command -v script >/dev/null; then
  echo "SKIP: Ctrl+C while a file is staged (no 'script' to give Wine a terminal)"
else
  got=$(cd interrupted && script -qec "'$wine_run' '$interrupt' out.bin" /dev/null 2>&1); rc=$?
  if [ "$rc" = 77 ]; then
    echo "SKIP: Ctrl+C while a file is staged (Wine could not deliver the event: $got)"
  else
    grep -q "did not end\|cannot stage" <<<"$got" && fail "Ctrl+C: $got"
    [ -z "$(ls -A interrupted)" ] || fail "Ctrl+C left files behind: $(ls -A interrupted)"
  fi
fi

# 7. The console twin asked for the window starts the windowed program from its own folder, with
#    the file as an absolute path, and does not wait. A stand-in for the windowed program records
#    its arguments; another one planted in the current folder and on PATH must never run.
winpath() { printf 'Z:%s' "${1//\//\\}"; }
mkdir -p twin planted
cp "$exe" twin/ && cp "$record" twin/VarnokDataExporter.exe && cp "$record" planted/VarnokDataExporter.exe
twin() { (cd planted && WINEPATH="$(winpath "$scratch/planted")" "$wine_run" ../twin/"${exe##*/}" "$@"); }
got=$(twin 2>&1); rc=$?
[ "$rc" = 0 ] || fail "window, no arguments: exit $rc: $got"
if wait_for twin/arguments.txt; then
  [ -s twin/arguments.txt ] && fail "window, no arguments: it got: $(cat twin/arguments.txt)"
else
  fail "window, no arguments: the windowed program did not start"
fi
rm -f twin/arguments.txt
cp fix/sample.rdt "$uni/Rádio mit Leerzeichen.rdt"
got=$(twin --open '../Funkgeräte/Кириллица/Rádio mit Leerzeichen.rdt' 2>&1); rc=$?
[ "$rc" = 0 ] || fail "window, --open: exit $rc: $got"
expected=$(printf -- '--open\n%s' "$(winpath "$uni/Rádio mit Leerzeichen.rdt")")
if wait_for twin/arguments.txt; then
  [ "$(cat twin/arguments.txt)" = "$expected" ] ||
    fail "window, --open: it got '$(cat twin/arguments.txt)', expected '$expected'"
else
  fail "window, --open: the windowed program did not start"
fi
rm twin/VarnokDataExporter.exe
got=$(twin --open s.rdt 2>&1); rc=$?
[ "$rc" = 2 ] || fail "window missing: exit $rc, expected 2: $got"
grep -qF "cannot start $(winpath "$scratch/twin/VarnokDataExporter.exe")" <<<"$got" ||
  fail "window missing: the message does not name the program: $got"
[ -e planted/arguments.txt ] && fail "a program from the current folder or PATH was started"

[ "$failures" = 0 ] && echo "all Windows command-line cases passed"
[ "$failures" = 0 ]

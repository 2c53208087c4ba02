#!/bin/bash
# The Windows installer under Wine, silently, in a fresh prefix of the given architecture (win32
# as 32-bit Windows, win64 as 64-bit Windows): it installs the programs of that architecture, its
# shortcut, "Open with" for .rdt (without taking over the existing default) and its entry in the
# list of programs; the installed program prints its version and converts a codeplug; the
# uninstaller then leaves no file and no registry key behind.
# Usage: installer_test.sh win32|win64 PREFIX SETUP.exe RDT_MAKE.exe SAMPLE.txt
set -u
arch=$1 prefix=$(realpath -m "$2") setup=$(realpath "$3") rdt_make=$(realpath "$4")
sample_txt=$(realpath "$5")
wine_arch=$(dirname "$(realpath "$0")")/../../cmake/wine-arch.sh
export WINEARCH=$arch WINEPREFIX=$prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then passed=$((passed + 1)); else echo "FAIL: $what"; failed=$((failed + 1)); fi
}
reg_value() {  # reg_value KEY [VALUE]: the data, empty when absent
  local out
  if [ $# -eq 2 ]; then out=$(wine reg query "$1" /v "$2" 2>/dev/null); else out=$(wine reg query "$1" /ve 2>/dev/null); fi
  tr -d '\r' <<<"$out" | awk -F'    ' 'NF >= 4 {print $4}' | head -n1
}
# What the prefix holds outside the Windows folder, and the registry keys of the user. The
# uninstaller runs from a copy in the temporary folder; Windows deletes that copy at the next
# start but leaves its empty folder (~nsuN.tmp) in the temporary folder, so that is not counted.
snapshot() {
  wineserver -w
  (cd "$prefix" && find drive_c -path drive_c/windows -prune -o -print | sort |
    grep -v '^drive_c/users/[^/]*/Temp/~nsu[0-9]*\.tmp$')
  grep '^\[' "$prefix/user.reg" | sed 's/\] [0-9]*$/]/' | sort
}

rm -rf "$prefix" "$prefix.scratch"
mkdir -p "$prefix.scratch"
trap 'wineserver -k 2>/dev/null; rm -rf "$prefix.scratch"' EXIT
wineboot -i >/dev/null 2>&1
# A 64-bit prefix has the folder of the 32-bit system files, a 32-bit one has none.
if [ "$arch" = win64 ]; then
  check "the prefix is a 64-bit Windows" test -d "$prefix/drive_c/windows/syswow64"
else
  check "the prefix is a 32-bit Windows" test ! -e "$prefix/drive_c/windows/syswow64"
fi
# Something else already opens .rdt files: the installer must leave it so.
wine reg add 'HKCU\Software\Classes\.rdt' /ve /d OtherRadioTool.rdt /f >/dev/null 2>&1
before=$(snapshot)

wine "$setup" /S
check "the installer ends with status 0" test $? -eq 0
wineserver -w
local_app=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
roaming=$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
dir=$(winepath -u "$local_app\\Programs\\VarnokDataExporter" 2>/dev/null)
shortcut=$(winepath -u "$roaming\\Microsoft\\Windows\\Start Menu\\Programs\\VarnokDataExporter.lnk" 2>/dev/null)
for file in VarnokDataExporter.exe VarnokDataExporter.com uninstall.exe README.txt; do
  check "installed $file" test -f "$dir/$file"
done
check "Start menu shortcut" test -f "$shortcut"
for file in VarnokDataExporter.exe VarnokDataExporter.com; do
  check "$file is the $arch program" test "$("$wine_arch" "$dir/$file")" = "$arch"
done
classes='HKCU\Software\Classes'
check "ProgID open command" grep -q '"%1"' <<<"$(reg_value "$classes\\VarnokDataExporter.rdt\\shell\\open\\command")"
check "listed under OpenWithProgids" \
  wine reg query "$classes\\.rdt\\OpenWithProgids" /v VarnokDataExporter.rdt >/dev/null 2>&1
check "the default of .rdt is untouched" test "$(reg_value "$classes\\.rdt")" = OtherRadioTool.rdt
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VarnokDataExporter'
check "entry in the list of programs" test "$(reg_value "$uninstall_key" DisplayName)" = VarnokDataExporter
check "its uninstaller" grep -q 'uninstall.exe' <<<"$(reg_value "$uninstall_key" UninstallString)"

# The installed program works: its version, and a conversion of the sample.
version=$(wine "$dir/VarnokDataExporter.com" --version 2>/dev/null | tr -d '\r')
check "--version names 1.0.0.1" grep -q '1\.0\.0\.1' <<<"$version"
(cd "$prefix.scratch" && wine "$rdt_make" "$sample_txt" sample.rdt >/dev/null 2>&1)
(cd "$prefix.scratch" && wine "$dir/VarnokDataExporter.com" sample.rdt >/dev/null 2>&1)
check "the installed program converts the sample" \
  test -s "$prefix.scratch/sample-contacts.xls" -a -s "$prefix.scratch/sample-channels.xls"

wine "$dir/uninstall.exe" /S
wineserver -w
# A restart carries out the deletion of the uninstaller's copy.
wineboot -r >/dev/null 2>&1
wineserver -w
after=$(snapshot)
check "the program's folder is gone" test ! -e "$dir"
check "the shortcut is gone" test ! -e "$shortcut"
check "the default of .rdt is still the other program's" \
  test "$(reg_value "$classes\\.rdt")" = OtherRadioTool.rdt
leftovers=$(diff <(echo "$before") <(echo "$after") | grep '^[<>]')
check "nothing left and nothing removed: ${leftovers:-none}" test -z "$leftovers"

echo "installer: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

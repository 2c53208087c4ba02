#!/usr/bin/env bash
# One install or package check of VarnokDataExporter: check_install.sh CHECK
# VARNOK_BUILD_DIR is the finished release build, VARNOK_EXE its executable, VARNOK_SOURCE_DIR
# the source tree, VARNOK_WINDOW_MODULE the window module's path relative to the prefix.
# Every check works in a temporary directory of its own, removed at the end.
set -euo pipefail

check=${1:?usage: check_install.sh CHECK}
build=${VARNOK_BUILD_DIR:?}
built_exe=${VARNOK_EXE:?}
source=${VARNOK_SOURCE_DIR:?}

app_id=varnok-data-exporter
package=varnok-data-exporter
mime_type=application/x-varnok-rdt
exe_name=VarnokDataExporter
module=${VARNOK_WINDOW_MODULE:?}  # the window module, relative to the prefix

work=$(mktemp -d "${TMPDIR:-/tmp}/varnok-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every file the install puts under the prefix, with its mode.
expected_files() {
  cat <<TXT
0755 bin/$exe_name
0644 $module
0644 share/applications/$app_id.desktop
0644 share/mime/packages/$app_id.xml
0644 share/metainfo/$app_id.metainfo.xml
0644 share/icons/hicolor/16x16/apps/$app_id.png
0644 share/icons/hicolor/32x32/apps/$app_id.png
0644 share/icons/hicolor/48x48/apps/$app_id.png
0644 share/icons/hicolor/256x256/apps/$app_id.png
0644 share/icons/hicolor/scalable/apps/$app_id.svg
0644 share/man/man1/$exe_name.1.gz
0644 share/doc/$package/copyright
0644 share/doc/$package/changelog.Debian.gz
TXT
}

# Installs the build into $work/prefix the way a user would.
install_prefix() {
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }
}

# Builds the Debian package into $work/cpack and sets deb to its path.
build_package() {
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
  local debs=("$work"/cpack/*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb: ${debs[*]}"
  fi
  deb=${debs[0]}
}

# Unpacks the package into $work/root as dpkg would install it.
unpack_package() {
  build_package
  root=$work/root
  dpkg -x "$deb" "$root"
  installed_exe=$root/usr/bin/$exe_name
  [ -x "$installed_exe" ] || fail "the package has no executable usr/bin/$exe_name"
}

# Runs the installed program with a bare environment: no display, no Qt platform, no library
# path, so it can only use the system's Qt.
run_bare() {
  env -i PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 "$installed_exe" "$@"
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

check_install_layout() {
  install_prefix
  local mode path actual
  while read -r mode path; do
    [ -f "$prefix/$path" ] || fail "missing after install: $path"
    actual=$(stat -c '%04a' "$prefix/$path")
    [ "$actual" = "$mode" ] || fail "$path has mode $actual, expected $mode"
  done < <(expected_files)

  local size
  for size in 16 32 48 256; do
    file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" |
      grep -q "^PNG image data, $size x $size," || fail "the ${size}x${size} icon is not a $size px PNG"
  done
  file -b "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -q 'SVG' ||
    fail "the scalable icon is not an SVG image"
  gzip -t "$prefix/share/man/man1/$exe_name.1.gz" || fail "the manual page is not gzip data"
  gzip -t "$prefix/share/doc/$package/changelog.Debian.gz" || fail "the changelog is not gzip data"
  local binary
  for binary in "bin/$exe_name" "$module"; do
    if readelf -d "$prefix/$binary" | grep -Eq 'RPATH|RUNPATH'; then
      fail "the installed $binary carries an RPATH"
    fi
  done
}

check_desktop_entry() {
  install_prefix
  local entry=$prefix/share/applications/$app_id.desktop
  local out
  # Hints are left out: HamRadio alone (without Network or Audio) draws one, and it is meant so,
  # since radio amateurs look for the program there and it is neither a network nor an audio tool.
  out=$(desktop-file-validate --no-hints "$entry" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate complains: $out"

  [ "$(desktop_value "$entry" Exec)" = "$exe_name --open %f" ] ||
    fail "Exec is '$(desktop_value "$entry" Exec)', expected '$exe_name --open %f'"
  [ -x "$prefix/bin/$exe_name" ] || fail "Exec names $exe_name, which is not installed in bin/"
  [ "$(desktop_value "$entry" Terminal)" = false ] || fail "Terminal is not false"
  # X11 desktops match the window to this entry by its class, which Qt takes from the program's
  # name (the package check below reads the class off the running window).
  [ "$(desktop_value "$entry" StartupWMClass)" = "$exe_name" ] ||
    fail "StartupWMClass is '$(desktop_value "$entry" StartupWMClass)', expected '$exe_name'"
  [ "$(desktop_value "$entry" Categories)" = "Utility;HamRadio;" ] ||
    fail "Categories are '$(desktop_value "$entry" Categories)', expected 'Utility;HamRadio;'"
  desktop_value "$entry" MimeType | grep -qx "$mime_type;" ||
    fail "MimeType is '$(desktop_value "$entry" MimeType)', expected '$mime_type;'"

  local icon size
  icon=$(desktop_value "$entry" Icon)
  for size in 16x16 32x32 48x48 256x256; do
    [ -f "$prefix/share/icons/hicolor/$size/apps/$icon.png" ] ||
      fail "Icon '$icon' has no $size image in the hicolor theme"
  done
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "Icon '$icon' has no scalable image"
}

check_mime_type() {
  install_prefix
  # update-mime-database writes its caches beside the packages, so it runs on a copy.
  local mime=$work/mime
  cp -r "$prefix/share/mime" "$mime"
  local out
  # With $work as the only data directory the tool has no reason to note a missing search path.
  out=$(XDG_DATA_HOME=$work XDG_DATA_DIRS=$work update-mime-database "$mime" 2>&1) ||
    fail "update-mime-database: $out"
  [ -z "$out" ] || fail "update-mime-database complains: $out"

  local described=$mime/$mime_type.xml
  [ -f "$described" ] || fail "the database does not know $mime_type"
  grep -q '<comment>Radio Data File</comment>' "$described" ||
    fail "$mime_type is not described as \"Radio Data File\""
  grep -Eq "^[0-9]+:$mime_type:\*\.rdt(:|$)" "$mime/globs2" || fail "*.rdt is not a glob of $mime_type"
  grep -q "^$mime_type$" "$mime/types" || fail "$mime_type is missing from the type list"
}

# The AppStream validator's notes on the component ID: the ID is the package's name by choice (the
# project has no domain to build a reverse-DNS name from), so these two are shown as pedantic
# notes; any other note that is not pedantic fails the check (--strict).
appstream_id_notes=--override=cid-desktopapp-is-not-rdns=pedantic,cid-contains-hyphen=pedantic

check_metainfo() {
  install_prefix
  local metainfo=$prefix/share/metainfo/$app_id.metainfo.xml out
  cmp -s "$metainfo" "$source/packaging/$app_id.metainfo.xml" ||
    fail "the installed metainfo differs from packaging/$app_id.metainfo.xml"
  out=$(appstreamcli validate --no-net --strict --pedantic "$appstream_id_notes" "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $out"
  echo "$out"
  # The metainfo together with the desktop entry and the icons it points to.
  out=$(appstreamcli validate-tree --no-net --strict --pedantic "$appstream_id_notes" "$prefix" 2>&1) ||
    fail "appstreamcli validate-tree: $out"
  echo "$out"

  local version release_date
  version=$("$prefix/bin/$exe_name" --version | head -n 1 | awk '{ print $2 }')
  release_date=$(date -u +%F -d "$(gzip -dc "$prefix/share/doc/$package/changelog.Debian.gz" |
    sed -n 's/^ -- .*>  //p' | head -n 1)")
  /usr/bin/python3 - "$metainfo" "$prefix" "$app_id" "$package" "$exe_name" "$version" \
    "$release_date" "$source" <<'PY' || fail "the metainfo does not agree with the rest of the install"
import re
import sys
import xml.etree.ElementTree as ET

metainfo, prefix, app_id, package, exe, version, release_date, source = sys.argv[1:]
root = ET.parse(metainfo).getroot()

def desktop(path):
    values = {}
    for line in open(path, encoding="utf-8"):
        key, eq, value = line.rstrip("\n").partition("=")
        if eq and key not in values:
            values[key] = value
    return values

def same(what, got, expected):
    assert got == expected, f"{what}: {got!r}, expected {expected!r}"

same("type", root.get("type"), "desktop-application")
same("id", root.findtext("id"), app_id)
launchable = root.find("launchable[@type='desktop-id']").text
same("launchable", launchable, app_id + ".desktop")
entry = desktop(f"{prefix}/share/applications/{launchable}")
same("name", root.findtext("name"), entry["Name"])
same("summary", root.findtext("summary"), entry["Comment"])

same("binary", root.findtext("provides/binary"), exe)
mime = ET.parse(f"{prefix}/share/mime/packages/{app_id}.xml").getroot()
ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
types = [t.get("type") for t in mime.iter(ns + "mime-type")]
same("media types", [m.text for m in root.findall("provides/mediatype")], types)
same("desktop entry's MimeType", entry["MimeType"], "".join(t + ";" for t in types))

release = root.find("releases/release")
same("release version", release.get("version"), version)
same("release date", release.get("date"), release_date)
# MIT is the SPDX name of the Expat licence the copyright file gives.
same("project licence", root.findtext("project_license"), "MIT")
copyright = open(f"{prefix}/share/doc/{package}/copyright", encoding="utf-8").read()
assert re.search(r"^License: Expat$", copyright, re.M), "the copyright file names no Expat licence"
same("content rating", root.find("content_rating").get("type"), "oars-1.1")

# The description starts with the README's first paragraph, word for word.
def words(text):
    return " ".join(text.split())
readme = open(f"{source}/README.md", encoding="utf-8").read().split("\n\n")[1]
first = words(root.find("description/p").text)
assert words(readme).startswith(first), f"description {first!r} is not the README's {words(readme)!r}"

# The screenshots named in the metainfo are in the source tree.
shots = re.findall(r"\bdocs/[\w.-]+\.png\b", open(metainfo, encoding="utf-8").read())
assert "docs/main-window.png" in shots, shots
for shot in shots:
    open(f"{source}/{shot}", "rb").close()
PY
}

# What a distribution's catalog (and so a software centre) makes of the install: the metadata
# composer reads the install tree as the distribution's generator does.
check_software_catalog() {
  install_prefix
  local out status=0
  out=$(appstreamcli compose --no-net --no-color --print-report=full --prefix=/ --origin=varnok \
    --result-root="$work/catalog" "$prefix" 2>&1) || status=$?
  echo "$out"
  [ $status -eq 0 ] || fail "appstreamcli compose exited with $status"
  if echo "$out" | grep -Eq '^ *E: '; then fail "the composer reports errors"; fi
  /usr/bin/python3 - "$work/catalog/share/swcatalog" "$app_id" "$exe_name" "$mime_type" <<'PY' ||
import gzip
import os
import sys
import xml.etree.ElementTree as ET

catalog, app_id, exe, mime_type = sys.argv[1:]
root = ET.parse(gzip.open(f"{catalog}/xml/varnok.xml.gz")).getroot()
components = root.findall("component")
assert [c.findtext("id") for c in components] == [app_id], "components: " + str(len(components))
c = components[0]
assert c.findtext("name") == "Varnok Data Exporter", c.findtext("name")
assert len(c.findall("description/p")) >= 2, "no description"
assert c.findtext("launchable") == app_id + ".desktop", c.findtext("launchable")
assert [x.text for x in c.findall("categories/category")] == ["Utility", "HamRadio"]
assert c.findtext("provides/binary") == exe
assert c.findtext("provides/mediatype") == mime_type
assert c.find("keywords/keyword") is not None, "no keywords from the desktop entry"
# The composer found the icon in the hicolor theme and made the sizes software centres show.
cached = c.findall("icon[@type='cached']")
assert {i.get("width") for i in cached} >= {"64", "128"}, [i.get("width") for i in cached]
for icon in cached:
    size = icon.get("width")
    path = f"{catalog}/icons/varnok/{size}x{size}/{icon.text}"
    assert os.path.getsize(path) > 0, path
PY
    fail "the catalog lacks what a software centre shows"
}

# The files and folders of the desktop's caches, with their contents: what installing and
# purging the package may change only for as long as it is installed.
snapshot_desktop() {
  local folders=() folder
  for folder in /usr/share/applications /usr/share/mime /usr/share/icons/hicolor /usr/share/metainfo; do
    [ ! -d "$folder" ] || folders+=("$folder")
  done
  { [ ${#folders[@]} -eq 0 ] || find "${folders[@]}" -type f -exec sha256sum {} +; } | sort -k 2 >"$1"
}

# The running window's X11 facts: "name: (instance class)" of every top-level window.
top_level_windows() {
  DISPLAY=$display xwininfo -root -children | sed -n 's/^ *0x[0-9a-f]* "\(.*\)": (\(.*\)) .*/\1: \2/p'
}

system_install_cleanup() {
  [ -z "${launched_pid:-}" ] || kill "$launched_pid" 2>/dev/null || true
  [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid" 2>/dev/null || true
  if [ -n "${installed:-}" ]; then dpkg --purge "$package" >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}

# Installs the package into this system with dpkg, opens an RDT file the way a file manager does,
# then purges the package: nothing of it may remain. The check changes the system while it runs,
# so it runs only as root and only in CI or when VARNOK_TEST_SYSTEM_INSTALL=1 asks for it, and it
# leaves a system where the package is (or was) installed alone.
check_package_system_install() {
  local asked=${VARNOK_TEST_SYSTEM_INSTALL:-}
  [ "${CI:-}" != true ] || asked=1
  if [ "$(id -u)" -ne 0 ] || [ "$asked" != 1 ]; then
    echo "skipped: it installs into the system (as root, in CI or with VARNOK_TEST_SYSTEM_INSTALL=1)"
    exit 77
  fi
  local status
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  if [ -n "$status" ] && [ "$status" != not-installed ]; then
    echo "skipped: $package is $status on this system, and the check leaves it alone"
    exit 77
  fi
  build_package
  trap system_install_cleanup EXIT
  snapshot_desktop "$work/before.txt"
  local before_paths=$work/before-paths.txt path
  dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | sed 's|/$||' >"$work/paths.txt"
  while read -r path; do [ ! -e "$path" ] || echo "$path"; done <"$work/paths.txt" >"$before_paths"

  installed=1
  dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; }
  mkdir -m 0700 "$work/home" "$work/runtime" "$work/files"
  local file=$work/files/radio.rdt
  cp "$build/examples/sample.rdt" "$file"
  local desktop_env=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime")

  # The triggers made the file type, its program and the component known.
  "${desktop_env[@]}" gio info -a standard::content-type "$file" | grep -q ": $mime_type$" ||
    fail "gio does not see $file as $mime_type"
  "${desktop_env[@]}" gio mime "$mime_type" >"$work/gio-mime.txt"
  grep -q "^Default application .*: $app_id.desktop$" "$work/gio-mime.txt" ||
    fail "$app_id.desktop is not the default for $mime_type: $(cat "$work/gio-mime.txt")"
  "${desktop_env[@]}" appstreamcli get --no-cache --cachepath="$work/as-cache" "$app_id" |
    grep -q '^Name: Varnok Data Exporter$' || fail "AppStream does not find $app_id"
  "${desktop_env[@]}" appstreamcli what-provides --no-cache --cachepath="$work/as-cache" \
    mediatype "$mime_type" | grep -q "^Identifier: $app_id " || fail "AppStream: nothing provides $mime_type"

  # Opening the file as a file manager does starts the installed program on it, in a window the
  # desktop matches to the entry.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  local tries=0
  until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || fail "Xvfb did not start"
    sleep 0.1
  done
  display=:$(head -n 1 "$work/display")
  "${desktop_env[@]}" DISPLAY="$display" QT_QPA_PLATFORM=xcb gio open "$file" ||
    fail "gio open $file failed"
  tries=0
  until launched_pid=$(pgrep -n -f -x "$exe_name --open $file") &&
    top_level_windows | grep -q '^VarnokDataExporter: '; do
    tries=$((tries + 1))
    [ $tries -lt 300 ] || fail "no window appeared: $(top_level_windows)"
    sleep 0.1
  done
  [ "$(readlink "/proc/$launched_pid/exe")" = "/usr/bin/$exe_name" ] ||
    fail "the program started is $(readlink "/proc/$launched_pid/exe")"
  # Word by word: the file is one argument, as the desktop entry's %f asks.
  [ "$(tr '\0' '\n' <"/proc/$launched_pid/cmdline")" = "$(printf '%s\n' "$exe_name" --open "$file")" ] ||
    fail "the program was started as: $(tr '\0' ' ' <"/proc/$launched_pid/cmdline")"
  local class
  class=$(desktop_value "/usr/share/applications/$app_id.desktop" StartupWMClass)
  top_level_windows | grep -q "^Varnok Data Exporter - .*: \"[^\"]*\" \"$class\"$" ||
    fail "no main window of class $class: $(top_level_windows)"
  # The message box that answers the loaded file, with the program's name as its caption.
  top_level_windows | grep -q "^VarnokDataExporter: \"[^\"]*\" \"$class\"$" ||
    fail "no message box after loading: $(top_level_windows)"
  kill "$launched_pid"
  launched_pid=

  dpkg --purge "$package" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log" >&2; fail "dpkg --purge failed"; }
  installed=
  snapshot_desktop "$work/after.txt"
  diff "$work/before.txt" "$work/after.txt" >&2 || fail "the desktop's folders differ after the purge"
  while read -r path; do
    grep -qxF "$path" "$before_paths" || [ ! -e "$path" ] || fail "left behind: $path"
  done <"$work/paths.txt"
  [ -z "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -v not-installed)" ] ||
    fail "dpkg still knows $package"
  if "${desktop_env[@]}" gio info -a standard::content-type "$file" | grep -q ": $mime_type$"; then
    fail "gio still sees $mime_type"
  fi
  if "${desktop_env[@]}" appstreamcli get --no-cache --cachepath="$work/as-cache" "$app_id" \
    >/dev/null 2>&1; then
    fail "AppStream still finds $app_id"
  fi
}

check_manual_page() {
  install_prefix
  local page=$prefix/share/man/man1/$exe_name.1.gz
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" \
    >"$work/page.txt" 2>"$work/warnings.txt" || fail "man -l failed: $(cat "$work/warnings.txt")"
  [ ! -s "$work/warnings.txt" ] || fail "man reports: $(cat "$work/warnings.txt")"

  local section
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' EXAMPLES; do
    grep -q "^$section" "$work/page.txt" || fail "the manual page has no $section section"
  done
  # Every option the program's own help lists is documented.
  local options option
  options=$("$prefix/bin/$exe_name" --help | grep -oE '(^|[ ,])-(-[a-z][a-z-]*|[a-zA-Z])\b' |
    tr -d ' ,' | sort -u)
  [ -n "$options" ] || fail "no options found in --help"
  for option in $options; do
    grep -q -- "$option\b" "$work/page.txt" || fail "the manual page does not mention $option"
  done
}

check_package_lintian() {
  build_package
  local status=0
  lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || status=$?
  cat "$work/lintian.txt"
  [ $status -eq 0 ] || fail "lintian reports errors (status $status)"
  if grep -q '^E: ' "$work/lintian.txt"; then
    fail "lintian reports errors"
  fi
}

check_package_control() {
  build_package
  [ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "package name is not $package"
  [ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section is not utils"
  dpkg-deb -f "$deb" Maintainer | grep -q '@example.org>$' || fail "no maintainer address"
  [ -n "$(dpkg-deb -f "$deb" Description | sed -n 2p)" ] || fail "no long description"

  # The executable links no Qt library; the window module does. The Qt packages that own the Qt
  # libraries the module links itself (not those they pull in) are dependencies.
  if readelf -d "$built_exe" | grep -q '(NEEDED).*libQt'; then
    fail "the executable links Qt itself: $(readelf -d "$built_exe" | grep -o 'libQt[^]]*')"
  fi
  local built_module=$build/$module
  [ -f "$built_module" ] || fail "no window module at $built_module"
  local qt_packages=() lib path owner
  for lib in $(readelf -d "$built_module" | sed -n 's/.*(NEEDED).*\[\(libQt6[^]]*\)\]/\1/p'); do
    path=$(ldd "$built_module" | awk -v lib="$lib" '$1 == lib { print $3 }')
    [ -n "$path" ] || fail "$lib does not resolve"
    owner=$(dpkg -S "$(readlink -f "$path")" | cut -d: -f1 | head -n 1)
    qt_packages+=("$owner")
  done
  [ ${#qt_packages[@]} -gt 0 ] || fail "the window module links no Qt 6 library"

  local depends
  depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
  for owner in "${qt_packages[@]}"; do
    echo "$depends" | grep -qx "$owner" || fail "Depends lacks $owner: $depends"
  done
  local dep
  for dep in $depends; do
    case " ${qt_packages[*]} " in *" $dep "*) continue ;; esac
    case $dep in libc6 | libgcc-s1 | libstdc++6) ;; *) fail "unexpected dependency $dep" ;; esac
  done
}

check_package_contents() {
  build_package
  dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' >"$work/listing.txt"
  local mode path perms
  while read -r mode path; do
    case $mode in 0755) perms=-rwxr-xr-x ;; *) perms=-rw-r--r-- ;; esac
    grep -qx -- "$perms root/root ./usr/$path" "$work/listing.txt" ||
      fail "the package lacks usr/$path as $perms root/root"
  done < <(expected_files)
  # Nothing else: every regular file in the package is one of the expected ones.
  local extra
  extra=$(grep '^-' "$work/listing.txt" | awk '{ print $3 }' | sed 's|^\./usr/||' |
    grep -vxF -f <(expected_files | awk '{ print $2 }') || true)
  [ -z "$extra" ] || fail "unexpected files in the package: $extra"
  if grep '^d' "$work/listing.txt" | grep -qv '^drwxr-xr-x root/root '; then
    fail "directories that are not 0755 root/root: $(grep '^d' "$work/listing.txt" | grep -v '^drwxr-xr-x')"
  fi
}

check_package_version() {
  unpack_package
  local out
  out=$(run_bare --version) || fail "--version exited with $?"
  [ "${out%%$'\n'*}" = "VarnokDataExporter 1.0.0.1" ] || fail "--version printed '$out'"
  # The Qt libraries come from the system, not from the unpacked tree.
  if env -i ldd "$installed_exe" | grep -F "$root"; then
    fail "the installed executable loads libraries from its own tree"
  fi
  if env -i ldd "$installed_exe" | grep 'not found'; then
    fail "the installed executable has unresolved libraries"
  fi
}

check_package_conversion() {
  unpack_package
  local sample=$build/examples/sample.rdt
  [ -f "$sample" ] || fail "no sample codeplug at $sample (built by the release build)"
  mkdir "$work/in" "$work/out"
  cp "$sample" "$work/in/sample.rdt"
  local out status=0
  out=$(run_bare --out-dir "$work/out" "$work/in/sample.rdt" 2>&1) || status=$?
  [ $status -eq 0 ] || fail "conversion exited with $status: $out"
  echo "$out" | grep -q '^Radio Name: ' || fail "no summary line in: $out"
  # The installed conversion maps no Qt library (the loader lists what it maps).
  rm -f "$work"/out/*
  env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 LD_DEBUG=files "$installed_exe" --out-dir "$work/out" \
    "$work/in/sample.rdt" >/dev/null 2>"$work/loader.txt" || fail "conversion with LD_DEBUG failed"
  grep -q 'file=libc\.so' "$work/loader.txt" || fail "the loader listed no files"
  if grep -q 'libQt\|varnok-window' "$work/loader.txt"; then
    fail "the conversion maps the window toolkit: $(grep -o 'file=[^ ]*' "$work/loader.txt" | sort -u)"
  fi

  local contacts=$work/out/sample-contacts.xls channels=$work/out/sample-channels.xls
  if [ ! -f "$contacts" ] || [ ! -f "$channels" ]; then
    fail "the workbooks were not written: $(ls "$work/out")"
  fi
  # Read the workbooks back with an independent reader: sheet names and a header row each.
  /usr/bin/python3 - "$contacts" "$channels" <<'PY' || fail "the workbooks do not read back"
import sys
import xlrd

contacts = xlrd.open_workbook(sys.argv[1])
channels = xlrd.open_workbook(sys.argv[2])
assert contacts.sheet_names()[0] == "Contacts", contacts.sheet_names()
names = channels.sheet_names()
assert names[:2] == ["Analog Channel", "Digital Channel"], names
assert contacts.sheet_by_index(0).nrows > 1, "no contact rows"
assert channels.sheet_by_name("Digital Channel").nrows >= 1, "empty digital sheet"
PY
  [ "$(ls "$work/in")" = sample.rdt ] || fail "the conversion wrote beside the input"
}

check_package_window_without_display() {
  unpack_package
  local status=0 out
  out=$(run_bare --open "$build/examples/sample.rdt" 2>&1) || status=$?
  [ $status -eq 2 ] || fail "--open without a display exited with $status: $out"
  echo "$out" | grep -q -- '--help' || fail "no hint at the command line in: $out"
}

# The installed window module is where the installed program looks for it, and it loads with
# the system's Qt and has its entry point.
check_package_window_module() {
  unpack_package
  [ -f "$root/usr/$module" ] || fail "the package has no usr/$module"
  env -i PATH=/usr/bin:/bin /usr/bin/python3 - "$root/usr/$module" <<'PY' ||
import ctypes
import sys

module = ctypes.CDLL(sys.argv[1], mode=ctypes.RTLD_LOCAL)
assert module.VarnokRunWindow, "no entry point"
PY
    fail "the installed window module does not load"
  if env -i ldd "$root/usr/$module" | grep 'not found'; then
    fail "the window module has unresolved libraries"
  fi
  # With the module moved away the program says so (a window run, on the offscreen platform).
  mv "$root/usr/$module" "$work/moved.so"
  local status=0 out
  out=$(env -i PATH=/usr/bin:/bin HOME="$work" QT_QPA_PLATFORM=offscreen "$installed_exe" 2>&1) ||
    status=$?
  [ $status -eq 2 ] || fail "without its module the window start exited with $status: $out"
  echo "$out" | grep -qF "/usr/$module" || fail "the message does not name the module: $out"
}

case $check in
  install_layout | desktop_entry | mime_type | metainfo | software_catalog | manual_page | \
    package_lintian | package_control | package_contents | package_version | package_conversion | \
    package_window_without_display | package_window_module | package_system_install)
    "check_$check"
    echo "ok: $check"
    ;;
  *) fail "unknown check $check" ;;
esac

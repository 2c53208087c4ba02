#!/usr/bin/env bash
# Which Debian packages each ./dev command asks for. dpkg-query and apt-get are replaced by stubs
# that report nothing installed and record the install request (then fail, so that the command
# stops there and builds nothing). A copy of the dev script runs in a scratch tree.
set -euo pipefail
source_dir=${VARNOK_SOURCE_DIR:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/bin" "$work/tree"
cp "$source_dir/dev" "$work/tree/dev"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
case "$*" in *install*) echo "$@" >>"$APT_LOG"; exit 1 ;; esac
exit 0
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
chmod +x "$work/bin/"*

# The packages one command asks to install, one per line.
requested() {
  : >"$work/apt.log"
  (cd "$work/tree" && APT_LOG="$work/apt.log" PATH="$work/bin:$PATH" ./dev "$@" \
    >/dev/null 2>&1) || true
  tr ' ' '\n' <"$work/apt.log" | grep -v '^-' | grep -vx 'install' | grep -v '^$' || true
}

test_only=(libreoffice-calc-nogui default-jdk-headless libapache-poi-java python3-xlrd clang
           libgtest-dev libbenchmark-dev lintian appstream appstream-compose x11-utils)
for command in package run; do
  asked=$(requested "$command")
  echo "$asked" | grep -qx qt6-base-dev || fail "./dev $command does not ask for qt6-base-dev"
  echo "$asked" | grep -qx nlohmann-json3-dev ||
    fail "./dev $command does not ask for nlohmann-json3-dev"
  for p in "${test_only[@]}"; do
    if echo "$asked" | grep -qx "$p"; then fail "./dev $command asks for $p"; fi
  done
done
requested package | grep -qx dpkg-dev || fail "./dev package does not ask for dpkg-dev"
requested build windows | grep -qx nlohmann-json3-dev ||
  fail "./dev build windows does not ask for nlohmann-json3-dev"
asked=$(requested build fuzz)
echo "$asked" | grep -qx libclang-rt-14-dev || fail "./dev build fuzz lacks libclang-rt-14-dev"
if echo "$asked" | grep -qx qt6-base-dev; then fail "./dev build fuzz asks for Qt"; fi
# The web page: the wasm tool chain and node; no window library, and a browser only for tests.
for command in web "package web"; do
  # shellcheck disable=SC2086
  asked=$(requested $command)
  for p in clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libclang-rt-14-dev-wasm32 nodejs; do
    echo "$asked" | grep -qx "$p" || fail "./dev $command does not ask for $p"
  done
  for p in qt6-base-dev chromium; do
    if echo "$asked" | grep -qx "$p"; then fail "./dev $command asks for $p"; fi
  done
done
asked=$(requested test)
for p in "${test_only[@]}" qt6-base-dev chromium wasi-libc; do
  echo "$asked" | grep -qx "$p" || fail "./dev test does not ask for $p"
done
echo "ok"

#!/usr/bin/env bash
# Times the workbook writer against python3-xlwt writing the same workbooks on this machine and
# prints the ratios. Each of our benchmarks runs in a process of its own, so that its peak memory
# is its own.
#
#   bench/compare.sh                 builds bench_xls_writer in build/release if needed
#   BENCH=path/to/bench_xls_writer bench/compare.sh
set -euo pipefail
cd "$(dirname "$0")/.."

BENCH=${BENCH:-build/release/bench/bench_xls_writer}
if [ ! -x "$BENCH" ]; then
  [ -f build/release/CMakeCache.txt ] || cmake --preset release -DVARNOK_WERROR=ON >/dev/null
  cmake --build build/release --target bench_xls_writer
  BENCH=build/release/bench/bench_xls_writer
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One benchmark, one process: prints "real_ms cpu_ms peak_mib".
run_ours() {
  "$BENCH" --benchmark_filter="^$1\$" --benchmark_format=json >"$work/ours.json" 2>/dev/null
  /usr/bin/python3 - "$work/ours.json" <<'PY'
import json, sys
b = json.load(open(sys.argv[1]))["benchmarks"][0]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
print(b["real_time"] * scale, b["cpu_time"] * scale, b["peak_rss_mib"])
PY
}

# xlwt: the same cells, timed inside the interpreter (start-up and import excluded). Prints
# "fill_ms save_ms fsync_ms" for the best of the given runs.
run_xlwt() {
  /usr/bin/python3 - "$1" "$2" "$work" <<'PY'
import os, sys, time
import xlwt

def contacts(ws):
    for r in range(1001):
        for c in range(31):
            ws.write(r, c, "Col%d %d" % (c, r % 100))

def distinct(ws):
    for r in range(65536):
        row = ws.row(r)
        for c in range(20):
            row.write(c, "R%dC%d" % (r, c))
        if r % 1000 == 999:
            ws.flush_row_data()

fill = {"contacts": contacts, "distinct": distinct}[sys.argv[1]]
best = None
for _ in range(int(sys.argv[2])):
    path = os.path.join(sys.argv[3], "xlwt.xls")
    t0 = time.perf_counter()
    wb = xlwt.Workbook()
    fill(wb.add_sheet("Sheet1"))
    t1 = time.perf_counter()
    wb.save(path)
    t2 = time.perf_counter()
    fd = os.open(path, os.O_RDONLY)
    os.fsync(fd)
    os.close(fd)
    t3 = time.perf_counter()
    times = ((t1 - t0) * 1e3, (t2 - t1) * 1e3, (t3 - t2) * 1e3)
    if best is None or sum(times) < sum(best):
        best = times
print(*best)
PY
}

report() {  # name, our save, our fill+save, xlwt fill/save/fsync
  /usr/bin/python3 - "$@" <<'PY'
import sys
name = sys.argv[1]
save_real, save_cpu, save_peak = map(float, sys.argv[2:5])
whole_real, whole_cpu, whole_peak = map(float, sys.argv[5:8])
xfill, xsave, xsync = map(float, sys.argv[8:11])
print(f"{name}")
print(f"  ours  save {save_real:9.1f} ms (cpu {save_cpu:.1f})   fill+save {whole_real:9.1f} ms"
      f" (cpu {whole_cpu:.1f})   peak {max(save_peak, whole_peak):.0f} MiB")
print(f"  xlwt  save {xsave:9.1f} ms               fill+save {xfill + xsave:9.1f} ms"
      f"   fsync after save {xsync:.1f} ms")
print(f"  ratio fill+save: {(xfill + xsave) / whole_real:.1f}x"
      f"   save alone: {xsave / save_real:.1f}x"
      f"   fill+save, both on disk: {(xfill + xsave + xsync) / whole_real:.1f}x")
PY
}

echo "== (a) one sheet, 1001 rows x 31 short texts"
report "contacts" $(run_ours SaveOnly/ContactsSheet) $(run_ours FillAndSave/ContactsSheet) \
  $(run_xlwt contacts 5)
echo "== (c) one sheet, 65536 rows x 20 distinct short texts"
report "distinct texts" $(run_ours SaveOnly/DistinctTexts65536x20/iterations:3) \
  $(run_ours FillAndSave/DistinctTexts65536x20/iterations:3) $(run_xlwt distinct 1)
echo "== (b) one sheet, 65536 rows x 256 integers (xlwt not compared)"
read -r real cpu peak < <(run_ours SaveOnly/Integers65536x256/iterations:3)
printf '  ours  save %9.1f ms (cpu %.1f)   peak %.0f MiB (target: below 2048)\n' "$real" "$cpu" "$peak"

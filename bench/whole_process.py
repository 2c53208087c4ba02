#!/usr/bin/python3
"""Whole-process figures, in one run on this machine:

1. the conversion of a codeplug with every table full, alternated run by run with the program's
   start-up alone (--version), the safe-save floor (bench/safe_save_floor.c) and the xlwt
   conversion of the same codeplug, in a shuffled order each round: medians of wall and CPU
   time, the ratios conversion / floor and xlwt / conversion, and the same for the runs that
   came straight after an xlwt run;
2. the writer on 65536 x 20 (half distinct texts, half integers) against xlwt and
   Spreadsheet::WriteExcel, fill and save timed inside each process;
3. the peak memory of a workbook of 65536 x 256 integers.

  whole_process.py BUILD_DIR [RUNS]
"""
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import xlrd

HERE = os.path.dirname(os.path.abspath(__file__))


def full_description():
    lines = ['radio name="Bench Radio" id=123456']
    lines += ['contact name="Contact %d" id=%d' % (i, 1000 + i) for i in range(1000)]
    for kind, stem in (("scanlist", "Scan"), ("grouplist", "Groups"), ("named64", "Zone")):
        lines += ['%s name="%s %d"' % (kind, stem, i) for i in range(250)]
    lines += ['emergency name="Alarm %d"' % i for i in range(32)]
    for i in range(1000):
        mode = "analog" if i % 4 == 0 else "digital"
        lines.append('channel name="Channel %d" mode=%s rx=439.%04d tx=431.%04d contact=%d '
                     'scan=%d group=%d emergency=%d timeout=%d rxtone=088.5 txtone=D023N'
                     % (i, mode, i % 10000, i % 10000, 1 + (i * 7) % 1000, 1 + i % 250,
                        1 + (i * 3) % 250, 1 + i % 32, i % 38))
    return "\n".join(lines) + "\n"


def timed(cmd):
    """Runs cmd; returns (wall ms, CPU ms of the child)."""
    t0 = time.perf_counter()
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = (time.perf_counter() - t0) * 1e3
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit("failed (%d): %s\n%s" % (proc.returncode, " ".join(cmd), proc.stderr.read().decode()))
    proc.stderr.close()
    return wall, (usage.ru_utime + usage.ru_stime) * 1e3


def cells_of(path):
    book = xlrd.open_workbook(path)
    sheets = []
    for sheet in book.sheets():
        cells = []
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype == xlrd.XL_CELL_NUMBER:
                    value = int(cell.value) if cell.value == int(cell.value) else cell.value
                    cells.append([r, c, value])
                elif cell.ctype == xlrd.XL_CELL_TEXT:
                    cells.append([r, c, cell.value])
        sheets.append({"name": sheet.name, "cells": cells})
    return {"file": os.path.basename(path), "sheets": sheets}


def conversion(build, work, runs):
    exe = os.path.join(build, "program", "VarnokDataExporter")
    image = os.path.join(work, "max.rdt")
    with open(os.path.join(work, "max.txt"), "w") as f:
        f.write(full_description())
    subprocess.run([os.path.join(build, "tools", "rdt-make"), os.path.join(work, "max.txt"), image],
                   check=True)
    ref = os.path.join(work, "ref")
    os.mkdir(ref)
    subprocess.run([exe, "--force", "-o", ref, image], check=True, stdout=subprocess.DEVNULL)
    outputs = sorted(os.path.join(ref, n) for n in os.listdir(ref) if n.endswith(".xls"))
    cells = os.path.join(work, "cells.json")
    with open(cells, "w") as f:
        json.dump([cells_of(p) for p in outputs], f)
    floor = os.path.join(work, "safe_save_floor")
    subprocess.run(["cc", "-O2", "-o", floor, os.path.join(HERE, "safe_save_floor.c")], check=True)
    out = {name: os.path.join(work, name) for name in ("ours", "floor", "xlwt")}
    for folder in out.values():
        os.mkdir(folder)
    cmds = {
        "ours": [exe, "--force", "-o", out["ours"], image],
        "version": [exe, "--version"],
        "floor": [floor, image, out["floor"]] + outputs,
        "xlwt": ["/usr/bin/python3", os.path.join(HERE, "xlwt_conversion.py"), image, cells,
                 out["xlwt"]],
    }
    # Each round runs the commands in a fresh order (the same orders every time the benchmark
    # runs), so that each command comes after each other one about equally often: a process that
    # starts straight after the long xlwt run finds the caches full of xlwt's data and takes a few
    # milliseconds longer. Those runs are also reported apart.
    times = {name: [] for name in cmds}
    after_xlwt = {name: [] for name in cmds}
    names = list(cmds)
    order = random.Random(1)
    before = None
    for _ in range(runs):
        order.shuffle(names)
        for name in names:
            t = timed(cmds[name])
            times[name].append(t)
            if before == "xlwt":
                after_xlwt[name].append(t)
            before = name
    for a, b in zip(outputs, sorted(os.listdir(out["ours"]))):
        with open(a, "rb") as fa, open(os.path.join(out["ours"], b), "rb") as fb:
            if fa.read() != fb.read():
                sys.exit("the conversion wrote different bytes in a later run")
    med = {n: (statistics.median(w for w, _ in t), statistics.median(c for _, c in t))
           for n, t in times.items()}
    print("== whole conversion of a full codeplug, %d alternated runs, medians" % runs)
    print("| | wall | CPU |\n|---|---|---|")
    labels = {"ours": "`VarnokDataExporter --force -o DIR max.rdt`",
              "version": "`VarnokDataExporter --version` (start-up alone)",
              "floor": "safe-save floor (C, `bench/safe_save_floor.c`)",
              "xlwt": "the same conversion with python3-xlwt"}
    for name in cmds:
        print("| %s | %.1f ms | %.1f ms |" % (labels[name], *med[name]))
    print("conversion / floor: %.2fx (wall)   xlwt / conversion: %.1fx (wall)"
          % (med["ours"][0] / med["floor"][0], med["xlwt"][0] / med["ours"][0]))
    cold = {n: statistics.median(w for w, _ in after_xlwt[n]) for n in ("ours", "floor")
            if after_xlwt[n]}
    if len(cold) == 2:
        print("straight after the xlwt run (%d and %d runs): conversion %.1f ms, floor %.1f ms: "
              "%.2fx; xlwt / conversion: %.1fx (wall)"
              % (len(after_xlwt["ours"]), len(after_xlwt["floor"]), cold["ours"], cold["floor"],
                 cold["ours"] / cold["floor"], med["xlwt"][0] / cold["ours"]))


def writers(build, work):
    bench = os.path.join(build, "bench", "bench_xls_writer")
    # Each writer's best of its runs: ours as the fastest of two repetitions of five saves each.
    res = subprocess.run([bench, "--benchmark_filter=^FillAndSave/Mixed65536x20/iterations:5$",
                          "--benchmark_repetitions=2", "--benchmark_format=json"], check=True,
                         capture_output=True, text=True)
    runs = [b for b in json.loads(res.stdout)["benchmarks"] if b.get("run_type") == "iteration"]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[runs[0]["time_unit"]]
    ours = min(b["real_time"] for b in runs) * scale
    xlwt_ms = min(float(subprocess.run(
        ["/usr/bin/python3", os.path.join(HERE, "writer_xlwt.py"), os.path.join(work, "x.xls")],
        check=True, capture_output=True, text=True).stdout) for _ in range(2))
    perl_ms = min(float(subprocess.run(
        ["perl", os.path.join(HERE, "writer_writeexcel.pl"), os.path.join(work, "p.xls")],
        check=True, capture_output=True, text=True).stdout) for _ in range(2))
    print("== writer, 65536 x 20 (half distinct texts, half integers), fill + save")
    print("| writer | ms | ours faster by |\n|---|---|---|")
    print("| VarnokDataExporter's writer | %.0f | |" % ours)
    print("| python3-xlwt | %.0f | %.1fx |" % (xlwt_ms, xlwt_ms / ours))
    print("| Perl Spreadsheet::WriteExcel | %.0f | %.1fx |" % (perl_ms, perl_ms / ours))


def peak(build):
    bench = os.path.join(build, "bench", "bench_xls_writer")
    res = subprocess.run([bench, "--benchmark_filter=^FillAndSave/Integers65536x256/iterations:1$",
                          "--benchmark_format=json"], check=True, capture_output=True, text=True)
    b = json.loads(res.stdout)["benchmarks"][0]
    print("== 65536 x 256 integers, fill + save: peak %.0f MiB" % b["peak_rss_mib"])


def main():
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 24
    work = tempfile.mkdtemp(prefix="varnok-bench-")
    try:
        conversion(build, work, runs)
        writers(build, work)
        peak(build)
    finally:
        shutil.rmtree(work)


main()

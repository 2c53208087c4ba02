"""The lists workbook of the sample codeplug as xlrd and Apache POI HSSF read it: both see the
same sheets and cells, and the members that the sample's description gives.

usage: check_lists_workbook.py PROGRAM SAMPLE.rdt CLASS_FOLDER CLASSPATH
"""
import json
import os
import shutil
import subprocess
import sys

import readers_common

# Cells the sample's description gives (row, column): value, per sheet.
KNOWN = {
    "Zones": {(0, 2): "Channel 1", (0, 17): "Channel 16", (1, 1): "Valley",
              (1, 2): "HV Rptr TS1", (1, 5): "Caf\u00e9 TS2", (1, 7): "HV 2m Rptr"},
    "Scan Lists": {(0, 4): "TX Designated Channel", (0, 35): "Channel 31",
                   (1, 2): "HV Rptr TS1", (1, 3): "None", (1, 4): "Last Active Channel",
                   (2, 4): "Selected", (2, 5): "Ridge TS1"},
    "RX Group Lists": {(0, 33): "Contact 32", (1, 1): "Club Groups", (1, 2): "Club Calling",
                       (3, 3): "Regional Wide"},
}


def xlrd_cells(path):
    import xlrd
    book = xlrd.open_workbook(path)
    sheets = []
    for sheet in book.sheets():
        cells = {}
        for r in range(sheet.nrows):
            for c in range(sheet.row_len(r)):
                cell = sheet.cell(r, c)
                if cell.ctype not in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                    cells[(r, c)] = cell.value
        sheets.append((sheet.name, cells))
    return sheets


def check(program, folder):
    sample, class_folder, classpath = sys.argv[2], sys.argv[3], sys.argv[4]
    java = shutil.which("java")
    jars = classpath.split(":")
    if java is None or not all(os.path.exists(j) for j in jars) or not os.path.isdir(class_folder):
        print("Java or Apache POI is not installed")
        return readers_common.SKIP
    path = os.path.join(folder, "sample-lists.xls")
    subprocess.run([program, "--lists", path, "-o", folder, sample], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    expected = xlrd_cells(path)
    problems = []
    if [name for name, _ in expected] != list(KNOWN):
        problems.append("xlrd reads the sheets %r" % [name for name, _ in expected])
    for name, cells in expected:
        for key, value in KNOWN.get(name, {}).items():
            if cells.get(key) != value:
                problems.append("%s cell %r: xlrd reads %r, not %r" % (name, key, cells.get(key),
                                                                       value))
    result = subprocess.run([java, "-cp", ":".join([class_folder] + jars), "PoiDump", path],
                            capture_output=True, timeout=600)
    if result.returncode != 0:
        print(result.stderr.decode("utf-8", "replace")[-3000:])
        return 1
    got = json.loads(result.stdout.decode("utf-8")).get("sample-lists.xls", {}).get("sheets", [])
    if [s["name"] for s in got] != [name for name, _ in expected]:
        problems.append("POI reads the sheets %r" % [s["name"] for s in got])
    else:
        for (name, cells), sheet in zip(expected, got):
            actual = {(r, c): v for r, c, v in sheet["cells"]}
            problems += readers_common.compare_cells(name, cells, actual)
    return readers_common.report(problems)


if __name__ == "__main__":
    readers_common.run(check)

"""LibreOffice converts every sheet of the driver's workbooks to CSV with every cell as written.

usage: check_libreoffice.py WORKBOOK_DRIVER
"""
import csv
import os
import shutil
import subprocess
import sys

import readers_common

FILTER = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"


def rounded_number(expected, actual):
    # LibreOffice writes numbers with 15 significant digits, its last one not always rounded
    # as Python would: allow a difference in that digit, far below any misread value.
    try:
        want, got = float(expected), float(actual)
    except ValueError:
        return False
    return abs(want - got) <= 1e-14 * abs(want)


def read_csv(path):
    cells = {}
    with open(path, encoding="utf-8", newline="") as f:
        for r, row in enumerate(csv.reader(f)):
            for c, field in enumerate(row):
                if field != "":
                    cells[(r, c)] = field
    return cells


def check(driver, folder):
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice is None:
        print("LibreOffice is not installed")
        return readers_common.SKIP
    books = readers_common.make_workbooks(driver, folder)
    out = os.path.join(folder, "csv")
    profile = "file://" + os.path.join(folder, "profile")
    result = subprocess.run(
        [soffice, "-env:UserInstallation=" + profile, "--headless", "--convert-to", FILTER,
         "--outdir", out] + [os.path.join(folder, name) for name in books],
        capture_output=True, timeout=900)
    problems = []
    for name, sheets in books.items():
        stem = os.path.splitext(name)[0]
        for sheet_name, expected in sheets:
            path = os.path.join(out, "%s-%s.csv" % (stem, sheet_name))
            if not os.path.exists(path):
                problems.append("%s/%s: no CSV written" % (name, sheet_name))
                continue
            actual = read_csv(path)
            problems += compare_cells_csv("%s/%s" % (name, sheet_name), expected, actual)
    status = readers_common.report(problems)
    if problems:
        print("LibreOffice said:")
        print(result.stdout.decode("utf-8", "replace")[-2000:])
        print(result.stderr.decode("utf-8", "replace")[-2000:])
    return status


# CSV has no types: a text compares as text, a number by its value.
def compare_cells_csv(label, expected, actual):
    problems = []
    for key in sorted(set(expected) | set(actual)):
        want, got = expected.get(key), actual.get(key)
        if want is None or got is None:
            ok = False
        elif isinstance(want, str):
            ok = got == want
        else:
            ok = rounded_number(want, got)
        if not ok:
            problems.append("%s cell %r: expected %r, read %r"
                            % (label, key, readers_common.short(want), readers_common.short(got)))
    return problems


if __name__ == "__main__":
    readers_common.run(check)

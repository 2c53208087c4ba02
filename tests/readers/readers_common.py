"""Shared parts of the reader checks: run the workbook driver, load what it expects, compare."""
import json
import os
import subprocess
import sys
import tempfile

SKIP = 77  # CTest's SKIP_RETURN_CODE: the reader is not installed


def make_workbooks(driver, folder):
    """Writes the driver's workbooks into folder; returns {file: [(sheet name, {(r, c): value})]}."""
    subprocess.run([driver, folder, "--big"], check=True)
    with open(os.path.join(folder, "expected.json"), encoding="utf-8") as f:
        expected = json.load(f)
    books = {}
    for book in expected["books"]:
        books[book["file"]] = [
            (s["name"], {(r, c): v for r, c, v in s["cells"]}) for s in book["sheets"]
        ]
    return books


def exact_number(expected, actual):
    return float(expected) == float(actual)


def compare_cells(label, expected, actual, number_equal=exact_number):
    """Lists the differences between two {(row, column): value} maps of non-empty cells."""
    problems = []
    for key in sorted(set(expected) | set(actual)):
        want = expected.get(key)
        got = actual.get(key)
        if want is None or got is None:
            ok = False
        elif isinstance(want, str):
            ok = isinstance(got, str) and got == want
        else:
            ok = not isinstance(got, str) and number_equal(want, got)
        if not ok:
            problems.append("%s cell %r: expected %r, read %r" % (label, key, short(want), short(got)))
    return problems


def short(value):
    if isinstance(value, str) and len(value) > 60:
        return value[:40] + "... (%d characters)" % len(value)
    return value


def report(problems):
    """Prints at most 40 problems; returns the exit status."""
    for p in problems[:40]:
        print(p)
    if len(problems) > 40:
        print("... and %d more" % (len(problems) - 40))
    return 1 if problems else 0


def run(check):
    """Calls check(driver, folder) in a fresh temporary folder and exits with its status."""
    with tempfile.TemporaryDirectory(prefix="readers-") as folder:
        sys.exit(check(sys.argv[1], folder))

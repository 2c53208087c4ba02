"""Apache POI HSSF reads every cell of every sheet of the driver's workbooks as written.

usage: check_poi.py WORKBOOK_DRIVER CLASS_FOLDER CLASSPATH
"""
import json
import os
import shutil
import subprocess
import sys

import readers_common


def check(driver, folder):
    class_folder, classpath = sys.argv[2], sys.argv[3]
    java = shutil.which("java")
    jars = classpath.split(":")
    if java is None or not all(os.path.exists(j) for j in jars) or not os.path.isdir(class_folder):
        print("Java or Apache POI is not installed")
        return readers_common.SKIP
    books = readers_common.make_workbooks(driver, folder)
    files = [os.path.join(folder, name) for name in books]
    result = subprocess.run([java, "-cp", ":".join([class_folder] + jars), "PoiDump"] + files,
                            capture_output=True, timeout=600)
    if result.returncode != 0:
        print(result.stderr.decode("utf-8", "replace")[-3000:])
        return 1
    read = json.loads(result.stdout.decode("utf-8"))
    problems = []
    for name, sheets in books.items():
        got = read.get(name, {}).get("sheets", [])
        if [s["name"] for s in got] != [s[0] for s in sheets]:
            problems.append("%s sheet names %r" % (name, [s["name"] for s in got]))
            continue
        for (sheet_name, expected), sheet in zip(sheets, got):
            actual = {(r, c): v for r, c, v in sheet["cells"]}
            problems += readers_common.compare_cells("%s/%s" % (name, sheet_name), expected, actual)
    return readers_common.report(problems)


if __name__ == "__main__":
    readers_common.run(check)

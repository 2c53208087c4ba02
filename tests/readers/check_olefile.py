"""olefile opens every document without defects and finds exactly our one stream.

usage: check_olefile.py DRIVER   (DRIVER is cfb_stream_driver)
"""
import os
import subprocess
import sys
import tempfile

try:
    import olefile
except ImportError:
    print("olefile is not installed")
    sys.exit(77)

SIZES = [0, 1, 64, 4095, 4096, 4097, 1 << 20, 7087104, 7087105, 10 << 20, 60 << 20]


def check(path, expected):
    problems = []
    # DEFECT_UNSURE is the lowest level: every irregularity olefile notices raises.
    ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_UNSURE)
    try:
        if ole.parsing_issues:
            problems.append("parsing issues: %r" % ole.parsing_issues)
        entries = ole.listdir(streams=True, storages=True)
        if entries != [["Workbook"]]:
            problems.append("entries %r" % entries)
        if ole.root.name != "Root Entry":
            problems.append("root named %r" % ole.root.name)
        if ole.get_type("Workbook") != olefile.STGTY_STREAM:
            problems.append("Workbook is not a stream")
        if ole.get_size("Workbook") != len(expected):
            problems.append("size %d" % ole.get_size("Workbook"))
        data = ole.openstream("Workbook").read()
        if data != expected:
            problems.append("stream bytes differ (%d read)" % len(data))
    finally:
        ole.close()
    return problems


def main():
    driver = sys.argv[1]
    failures = 0
    with tempfile.TemporaryDirectory(prefix="olefile-") as folder:
        subprocess.run([driver, folder] + [str(s) for s in SIZES], check=True)
        for size in SIZES:
            base = os.path.join(folder, "stream-%d" % size)
            with open(base + ".bin", "rb") as f:
                expected = f.read()
            try:
                problems = check(base + ".cfb", expected)
            except Exception as error:  # olefile raises on every defect
                problems = ["rejected: %s: %s" % (type(error).__name__, error)]
            for p in problems:
                print("%d bytes: %s" % (size, p))
            if not problems:
                print("%d bytes: ok" % size)
            failures += 1 if problems else 0
            os.remove(base + ".cfb")
            os.remove(base + ".bin")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

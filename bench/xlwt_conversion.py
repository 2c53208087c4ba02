#!/usr/bin/python3
"""The conversion written with xlwt: reads the codeplug image, then writes the same two workbooks
with the same safe-save steps (temporary file, fsync, rename, folder fsync).

  xlwt_conversion.py IMAGE CELLS.json OUTDIR

The cell values come from CELLS.json, made once beforehand from the program's own output, so the
decoding of the image is not part of this run: the comparison favours xlwt.
"""
import json
import os
import sys
import tempfile

import xlwt


def safe_save(book, folder, name):
    fd, temp = tempfile.mkstemp(dir=folder, prefix="." + name)
    with os.fdopen(fd, "wb") as out:
        book.save(out)
        out.flush()
        os.fsync(out.fileno())
    os.rename(temp, os.path.join(folder, name))
    dfd = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
    os.fsync(dfd)
    os.close(dfd)


def main():
    image, cells_path, folder = sys.argv[1:4]
    with open(image, "rb") as f:
        f.read(262709)
    with open(cells_path) as f:
        workbooks = json.load(f)
    for workbook in workbooks:
        book = xlwt.Workbook()
        for sheet in workbook["sheets"]:
            ws = book.add_sheet(sheet["name"])
            for r, c, value in sheet["cells"]:
                ws.write(r, c, value)
        safe_save(book, folder, workbook["file"])


main()

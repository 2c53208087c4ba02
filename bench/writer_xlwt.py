#!/usr/bin/python3
"""xlwt writing 65536 rows x 20 columns (distinct texts in even columns, integers in odd ones) to
PATH; prints the milliseconds of filling and saving, measured inside the interpreter. The save ends
with an fsync, as the program's own does."""
import os
import sys
import time

import xlwt

t0 = time.perf_counter()
book = xlwt.Workbook()
ws = book.add_sheet("Sheet1")
for r in range(65536):
    row = ws.row(r)
    for c in range(20):
        row.write(c, r * 20 + c if c % 2 else "R%dC%d" % (r, c))
    if r % 1000 == 999:
        ws.flush_row_data()
with open(sys.argv[1], "wb") as out:
    book.save(out)
    out.flush()
    os.fsync(out.fileno())
print((time.perf_counter() - t0) * 1e3)

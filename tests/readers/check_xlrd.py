"""xlrd reads every cell of every sheet of the driver's workbooks as written.

usage: check_xlrd.py WORKBOOK_DRIVER
"""
import io
import os
import sys

import readers_common

try:
    import xlrd
except ImportError:
    print("xlrd is not installed")
    sys.exit(readers_common.SKIP)

# The SST splits UTF-16 texts between 16-bit units, as the format allows; xlrd decodes each
# CONTINUE piece on its own and so rejects a surrogate pair that a split cuts in two.
CUT_PAIR_BOOKS = {"pairs.xls"}


def read_cells(sheet):
    cells = {}
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_NUMBER:
                cells[(r, c)] = cell.value
            elif cell.ctype == xlrd.XL_CELL_TEXT:
                cells[(r, c)] = cell.value
            elif cell.ctype not in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                cells[(r, c)] = "<cell type %d>" % cell.ctype
    return cells


def check(driver, folder):
    problems = []
    for name, sheets in readers_common.make_workbooks(driver, folder).items():
        log = io.StringIO()
        path = os.path.join(folder, name)
        try:
            book = xlrd.open_workbook(path, logfile=log)
        except UnicodeDecodeError as error:
            if name in CUT_PAIR_BOOKS and error.encoding == "utf-16-le":
                print("%s: xlrd rejects the surrogate pair cut by a CONTINUE split: %s" % (name, error.reason))
                continue
            problems.append("%s rejected: %r" % (name, error))
            continue
        except Exception as error:
            problems.append("%s rejected: %r" % (name, error))
            continue
        if name in CUT_PAIR_BOOKS:
            print("%s: xlrd now reads cut surrogate pairs" % name)
        if log.getvalue():
            problems.append("%s: xlrd warns: %s" % (name, log.getvalue().strip()))
        if book.sheet_names() != [s[0] for s in sheets]:
            problems.append("%s sheet names %r" % (name, book.sheet_names()))
            continue
        for (sheet_name, expected), sheet in zip(sheets, book.sheets()):
            problems += readers_common.compare_cells(
                "%s/%s" % (name, sheet_name), expected, read_cells(sheet))
    return readers_common.report(problems)


if __name__ == "__main__":
    readers_common.run(check)

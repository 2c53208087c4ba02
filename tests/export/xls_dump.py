#!/usr/bin/python3
"""Prints every sheet of an .xls workbook as JSON, read with xlrd.

{"sheets": [{"name": ..., "rows": n, "cols": m,
             "cells": [[row, col, kind, value], ...]}]}
kind is "text", "number" or another xlrd cell type name; empty and blank cells are left out.
"""
import json
import sys

import xlrd

KINDS = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number",
         xlrd.XL_CELL_BOOLEAN: "boolean", xlrd.XL_CELL_ERROR: "error", xlrd.XL_CELL_DATE: "date"}


def dump(path):
    book = xlrd.open_workbook(path, formatting_info=False)
    sheets = []
    for sheet in book.sheets():
        cells = []
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                    continue
                value = cell.value if cell.ctype in (xlrd.XL_CELL_TEXT, xlrd.XL_CELL_NUMBER) \
                    else str(cell.value)
                cells.append([r, c, KINDS.get(cell.ctype, str(cell.ctype)), value])
        sheets.append({"name": sheet.name, "rows": sheet.nrows, "cols": sheet.ncols,
                       "cells": cells})
    return {"sheets": sheets}


if __name__ == "__main__":
    json.dump(dump(sys.argv[1]), sys.stdout)

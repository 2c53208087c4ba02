// A workbook as an independent reader (xlrd, through xls_dump.py) sees it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct DumpedCell {
  std::string kind;  // "text", "number", ...
  std::string text;
  double number = 0;
};

struct DumpedSheet {
  std::string name;
  int rows = 0;
  int cols = 0;
  std::map<std::pair<int, int>, DumpedCell> cells;

  // Row r across all columns: a text cell as its text, a number cell as "#" and the number
  // ("#60"), an empty cell as "", any other kind as "?kind".
  std::vector<std::string> Row(int r) const;
  // One cell in the same notation.
  std::string At(int r, int c) const;
};

struct DumpedWorkbook {
  bool ok = false;
  std::string error;  // why reading failed
  std::vector<DumpedSheet> sheets;

  std::vector<std::string> SheetNames() const;
};

// Reads path with /usr/bin/python3 and xlrd.
DumpedWorkbook DumpWorkbook(const std::string& path);

/*
 * Turns a saved workbook into values that tests can compare as strings. DumpWorkbook runs the
 * Python script through the shell, which leaves JSON and error text in files beside the workbook,
 * then parses the JSON and has ReadSheet fill one DumpedSheet per entry. The ok flag is set last,
 * so each earlier return leaves it false with a reason in error. Tests then query the sheets
 * through At and Row.
 */
#include "tests/export/dumped_workbook.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tests/export/json_value.h"
#include "tests/support/scratch_folder.h"

#ifndef XLS_DUMP_SCRIPT
#error "XLS_DUMP_SCRIPT must name tests/export/xls_dump.py"
#endif

namespace {

// Whole numbers print without a point, so 60.0 becomes "60"; the 1e15 bound also keeps the cast
// within long long. Others get 17 significant digits, enough to tell any two doubles apart.
std::string NumberText(double n) {
  if (n == std::floor(n) && std::fabs(n) < 1e15) return std::to_string(static_cast<long long>(n));
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", n);
  return text;
}

bool ReadSheet(const JsonValue& json, DumpedSheet* sheet) {
  if (!json.IsObject()) return false;
  sheet->name = json["name"].text;
  sheet->rows = static_cast<int>(json["rows"].number);
  sheet->cols = static_cast<int>(json["cols"].number);
  for (const JsonValue& cell : json["cells"].items) {
    // A cell is row, column, kind and value, all indexed below, so another length rejects the
    // sheet.
    if (cell.items.size() != 4) return false;
    DumpedCell value;
    value.kind = cell.items[2].text;
    value.text = cell.items[3].text;
    value.number = cell.items[3].number;
    const std::pair<int, int> at(static_cast<int>(cell.items[0].number),
                                 static_cast<int>(cell.items[1].number));
    sheet->cells[at] = value;
  }
  return true;
}

}  // namespace

std::string DumpedSheet::At(int r, int c) const {
  // A position absent from the map reads as "", just like a text cell holding an empty string.
  const auto found = cells.find({r, c});
  if (found == cells.end()) return "";
  const DumpedCell& cell = found->second;
  if (cell.kind == "text") return cell.text;
  // Built by append: GCC 12 misreports "literal" + string at -O3 (-Wrestrict).
  std::string marked(1, cell.kind == "number" ? '#' : '?');
  return marked.append(cell.kind == "number" ? NumberText(cell.number) : cell.kind);
}

std::vector<std::string> DumpedSheet::Row(int r) const {
  std::vector<std::string> row;
  // Runs to the sheet's width and not to the row's last cell, so every row has cols entries and
  // trailing gaps show as "".
  for (int c = 0; c < cols; ++c) row.push_back(At(r, c));
  return row;
}

std::vector<std::string> DumpedWorkbook::SheetNames() const {
  std::vector<std::string> names;
  for (const DumpedSheet& sheet : sheets) names.push_back(sheet.name);
  return names;
}

DumpedWorkbook DumpWorkbook(const std::string& path) {
  DumpedWorkbook book;
  const std::string json_path = path + ".json";
  const std::string command = std::string("/usr/bin/python3 '") + XLS_DUMP_SCRIPT + "' '" + path +
                              "' > '" + json_path + "' 2> '" + json_path + ".err'";
  if (std::system(command.c_str()) != 0) {
    book.error = "xlrd could not read " + path + ": " + ReadFileText(json_path + ".err");
    return book;
  }
  JsonValue json;
  // Looking up "sheets" in JSON that is not an object yields the shared null value, so this one
  // test covers that case too.
  if (!ParseJson(ReadFileText(json_path), &json) || !json["sheets"].IsArray()) {
    book.error = "the dump of " + path + " is not the expected JSON";
    return book;
  }
  for (const JsonValue& item : json["sheets"].items) {
    DumpedSheet sheet;
    if (!ReadSheet(item, &sheet)) {
      book.error = "a sheet of " + path + " could not be read from the dump";
      return book;
    }
    book.sheets.push_back(sheet);
  }
  book.ok = true;
  return book;
}

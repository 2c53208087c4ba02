/*
 * Has soffice turn workbooks into CSV files, parses those back into tables of text and compares
 * them with the cells xlrd dumped. ConvertToCsv must run first on the same folder, because
 * ExpectSameAsLibreOffice looks for its output under csv there. Both sides are brought to one form
 * before the comparison: AsShown adjusts the dumped cells and Trimmed cuts the empty ends off
 * either table.
 */
#include "tests/export/libreoffice_csv.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The sheet as xlrd read it, every cell as the text LibreOffice shows for it.
Table AsShown(const DumpedSheet& sheet) {
  Table table;
  for (int r = 0; r < sheet.rows; ++r) {
    std::vector<std::string> row = sheet.Row(r);
    // Only the first '#' goes, so "#12" becomes "12" and "##" becomes "#". The row is a copy; the
    // dump keeps its text.
    for (std::string& cell : row)
      if (!cell.empty() && cell[0] == '#') cell.erase(0, 1);
    table.push_back(row);
  }
  return table;
}

// Trailing empty cells are not written by LibreOffice; compare without them.
Table Trimmed(Table table) {
  // Cells go before rows: a row of nothing but empty cells must first become an empty row for the
  // second loop to drop it. Empty rows between filled ones stay, so the later rows still line up.
  for (auto& row : table)
    while (!row.empty() && row.back().empty()) row.pop_back();
  while (!table.empty() && table.back().empty()) table.pop_back();
  return table;
}

}  // namespace

Table ParseCsv(const std::string& text) {
  Table table;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Tested before the closing quote, or the first of two quotes would end the field. Inside
      // quotes a""b gives a"b, and ++i skips the second quote.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field.push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field.push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
    } else if (c == '\n') {
      row.push_back(field);
      table.push_back(row);
      row.clear();
      field.clear();
    } else if (c != '\r') {
      // A '\r' outside quotes is dropped, so CRLF ends a row just as LF does; inside quotes it is
      // kept.
      field.push_back(c);
    }
  }
  // A last row without a line break. Text ending in '\n' leaves both empty and adds no row, while
  // "a," still gives the two cells "a" and "".
  if (!field.empty() || !row.empty()) {
    row.push_back(field);
    table.push_back(row);
  }
  return table;
}

bool ConvertToCsv(const ScratchFolder& folder, const std::vector<std::string>& files) {
  std::string command = "soffice -env:UserInstallation=file://" + folder.Path("profile") +
                        " --headless --convert-to "
                        "'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,"
                        "false,-1' --outdir '" +
                        folder.Path("csv") + "'";
  for (const std::string& file : files) command += " '" + file + "'";
  command += " > '" + folder.Path("soffice.log") + "' 2>&1";
  return std::system(command.c_str()) == 0;
}

void ExpectSameAsLibreOffice(const DumpedWorkbook& book, const ScratchFolder& folder,
                             const std::string& stem) {
  for (const DumpedSheet& sheet : book.sheets) {
    const std::string csv = folder.Path("csv/" + stem + "-" + sheet.name + ".csv");
    // A missing file ends this function, leaving the later sheets uncompared; a difference in the
    // cells does not, so the other sheets are still checked.
    ASSERT_TRUE(FileExists(csv)) << csv << "\n" << ReadFileText(folder.Path("soffice.log"));
    EXPECT_EQ(Trimmed(ParseCsv(ReadFileText(csv))), Trimmed(AsShown(sheet))) << sheet.name;
  }
}

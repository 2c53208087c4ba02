// Writes a set of workbooks covering every cell kind through XlsWorkbook, and beside them
// expected.json with every cell value, both from the same tables:
//   workbook_driver FOLDER [--big]
// --big adds a workbook whose stream is larger than 10 MB.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "xls/workbook.h"

namespace {

// One value with a tag: kind says which of the four fields counts, and the others keep their
// defaults. A default-made Cell is empty, which is why a vector sized to 256 cells is a row of
// blanks.
struct Cell {
  enum Kind { kEmpty, kInt, kDouble, kText, kWText } kind = kEmpty;
  std::int32_t i = 0;
  double d = 0;
  std::string text;
  std::u16string wtext;
};

Cell Int(std::int32_t v) { return Cell{Cell::kInt, v, 0, {}, {}}; }
Cell Dbl(double v) { return Cell{Cell::kDouble, 0, v, {}, {}}; }
Cell Txt(std::string v) { return Cell{Cell::kText, 0, 0, std::move(v), {}}; }
Cell WTxt(std::u16string v) { return Cell{Cell::kWText, 0, 0, {}, std::move(v)}; }
Cell Blank() { return Cell{}; }

// Positions are coordinates: rows[r][c] is the cell at zero-based row r and column c, both in the
// workbook and in expected.json.
struct Sheet {
  std::string name;
  std::vector<std::vector<Cell>> rows;  // rows may differ in length; missing cells are empty
};

// file is a bare name; SaveBook puts the folder in front of it, while the JSON lists it as it
// stands.
struct Book {
  std::string file;
  std::vector<Sheet> sheets;
};

// --- the workbooks --------------------------------------------------------------------------

Sheet KindsSheet() {
  Sheet s{"Kinds", {}};
  s.rows.push_back({Txt("Integer run"), Txt("Doubles"), Txt("Texts"), Txt("Wide texts")});
  // Three integers side by side and then a text, so a run of numbers ends inside the row.
  s.rows.push_back({Int(1), Int(2), Int(3), Txt("after a run")});
  // Blanks split the integers here, and the last two values are the limits of a signed 30-bit
  // number: -2^29 is -536870912 and 2^29 - 1 is 536870911.
  s.rows.push_back({Int(-7), Blank(), Int(42), Blank(), Int(-536870912), Int(536870911)});
  // Outside the 30-bit integer form: these must survive as floating-point values.
  s.rows.push_back({Int(536870912), Int(-536870913), Int(2147483647), Int(-2147483647 - 1)});
  s.rows.push_back({Dbl(1.5), Dbl(0.1), Dbl(3.14159), Dbl(1234567.0), Dbl(-2.75)});
  s.rows.push_back({Dbl(1e300), Dbl(-1e-300), Dbl(123456789.123), Dbl(2.5e-7), Dbl(-0.5)});
  // Changes between doubles and integers twice in one row, from column 1 to 2 and from column 3 to
  // 4.
  s.rows.push_back({Dbl(1.25), Dbl(2.5), Int(3), Int(4), Dbl(5.75), Dbl(6.125)});
  // The \x escapes are single Latin-1 bytes. A hex escape takes in every hex digit that follows,
  // so the character after each one must not be such a digit.
  s.rows.push_back({Txt("plain ASCII"), Txt("Caf\xe9 \xfc\xdf \xa9 \xb0"), Txt("tab\there"),
                    Txt("line\nbreak"), Txt("quote \" and comma ,")});
  // Mixes scripts outside Latin-1, emoji that take two UTF-16 units each, and a text that would
  // also fit in 8 bits but is still set as wide.
  s.rows.push_back({WTxt(u"\u0393\u03b5\u03b9\u03ac \u03c3\u03bf\u03c5"),
                    WTxt(u"\u65e5\u672c\u8a9e\u30c6\u30ad\u30b9\u30c8"),
                    WTxt(u"radio \U0001F4FB and \U0001F600"), WTxt(u"plain ASCII"),
                    WTxt(u"\u20ac 12,50")});
  // Row 9 has no cells at all, yet it must keep its place: the next row is expected at index 10,
  // with values in columns 2 and 7 only.
  s.rows.push_back({});
  s.rows.push_back(
      {Blank(), Blank(), Txt("after an empty row"), Blank(), Blank(), Blank(), Blank(), Int(99)});
  return s;
}

Sheet TallSheet() {
  Sheet s{"Tall Sheet", {}};
  // Row length varies with r. Row 1 has three cells, row 3 adds an integer, row 7 adds a wide text
  // in column 3, and row 21 has both, which moves the wide text to column 4.
  for (int r = 0; r < 100; ++r) {
    std::vector<Cell> row = {Int(r), Dbl(r * 0.25), Txt("row " + std::to_string(r))};
    if (r % 3 == 0) row.push_back(Int(-r * 1000));
    if (r % 7 == 0) row.push_back(WTxt(u"\u00c5ngstr\u00f6m " + std::u16string(1, u'A' + r % 26)));
    s.rows.push_back(row);
  }
  return s;
}

// A sheet on which nothing is set, one just filling a row block, one starting a second.
Sheet EmptySheet() { return Sheet{"Empty", {}}; }

Sheet RowsSheet(const std::string& name, int rows) {
  Sheet s{name, {}};
  // Row r holds r + 1 and its double, so the last of 33 rows holds 33 and 66.
  for (int r = 0; r < rows; ++r) s.rows.push_back({Int(r + 1), Int((r + 1) * 2)});
  return s;
}

Sheet WideSheet() {
  Sheet s{"Wide", {}};
  // 256 columns, 0 to 255, with only the two ends filled and 254 blanks between them.
  std::vector<Cell> row(256);
  row[0] = Txt("first column");
  row[255] = Txt("last column");
  s.rows.push_back(row);
  for (int r = 1; r < 40; ++r) {
    std::vector<Cell> line(256);
    // Since 255 is 15 * 17, the steps hit both column 0 and column 255, 16 cells in a row. The
    // value r * 256 + c is different for each cell, so a misplaced one shows: row 1, column 17
    // holds 273.
    for (int c = 0; c < 256; c += 17) line[c] = Int(r * 256 + c);
    s.rows.push_back(line);
  }
  return s;
}

std::string LongText(std::size_t length) {
  static const char kPiece[] = "Long 8-bit text \xe9\xe8\xe0 with Latin-1 letters; ";
  std::string text;
  while (text.size() < length) text += kPiece;
  // The loop overshoots by up to one piece, and this cuts the text to the exact length, wherever
  // in the piece that falls.
  text.resize(length);
  return text;
}

std::u16string LongWideText(std::size_t length) {
  static const char16_t kPiece[] = u"Wide \u0393\u03b5\u03b9\u03ac \u65e5\u672c \u20ac; ";
  std::u16string text;
  while (text.size() < length) text += kPiece;
  // Length counts UTF-16 units. The piece has no surrogate pairs, so the cut cannot split a
  // character.
  text.resize(length);
  return text;
}

// Emoji only: every other UTF-16 unit starts a surrogate pair.
std::u16string LongPairText(std::size_t pairs) {
  std::u16string text;
  // Each step appends two units, so 6000 pairs make a text of 12000 units.
  for (std::size_t i = 0; i < pairs; ++i) text += u"\U0001F4FB";
  return text;
}

Sheet ManyStringsSheet() {
  Sheet s{"Many Strings", {}};
  // The first column has 3000 different texts and the last has one. The wide text depends on r %
  // 26 and r % 10, so it repeats every 130 rows: rows 0 and 130 hold the same one.
  for (int r = 0; r < 3000; ++r) {
    s.rows.push_back({Txt("Text number " + std::to_string(r)),
                      WTxt(u"Wide \u00e9 " + std::u16string(1, u'a' + r % 26) +
                           std::u16string(1, u'0' + r % 10)),
                      Txt("Repeated")});
  }
  return s;
}

Sheet LongStringsSheet() {
  Sheet s{"Long Strings", {}};
  s.rows.push_back({Txt(LongText(20000))});
  s.rows.push_back({WTxt(LongWideText(10000))});
  s.rows.push_back({Txt(LongText(8300)), WTxt(LongWideText(4200))});
  // Both texts also occur on the Many Strings sheet of the same workbook, so equal texts appear on
  // different sheets, here after very long ones.
  s.rows.push_back({Txt("Repeated"), Txt("Text number 5")});
  // 65535 is the largest length a 16-bit count can hold; the next row does the same with wide
  // units.
  s.rows.push_back({Txt(LongText(65535))});
  s.rows.push_back({WTxt(LongWideText(65535))});
  return s;
}

Sheet PairStringsSheet() {
  Sheet s{"Pairs", {}};
  s.rows.push_back({WTxt(LongPairText(6000))});
  return s;
}

// 65536 rows of one integer and eleven doubles that need the 8-byte form: above 10 MB.
Sheet BigSheet() {
  Sheet s{"Big", {}};
  s.rows.reserve(65536);
  for (int r = 0; r < 65536; ++r) {
    std::vector<Cell> row = {Int(r)};
    // Dividing by 7.0 keeps the fraction, where integer division would give 0 for c below 7. Row
    // 2, column 3 holds about 2.42857.
    for (int c = 1; c < 12; ++c) row.push_back(Dbl(r + c / 7.0));
    s.rows.push_back(std::move(row));
  }
  return s;
}

// SaveBook and ExpectedJson both read this one list, so a case added here reaches the files and
// the expected values together.
std::vector<Book> Books(bool big) {
  std::vector<Book> books;
  books.push_back({"kinds.xls",
                   {KindsSheet(), TallSheet(), EmptySheet(), RowsSheet("Rows32", 32),
                    RowsSheet("Rows33", 33), WideSheet()}});
  books.push_back({"strings.xls", {ManyStringsSheet(), LongStringsSheet()}});
  books.push_back({"pairs.xls", {PairStringsSheet()}});
  if (big) books.push_back({"big.xls", {BigSheet()}});
  return books;
}

// --- writing --------------------------------------------------------------------------------

bool SetCell(XlsWorksheet* sheet, int r, int c, const Cell& cell) {
  // Asks for the cell even when nothing will be set, so a position the sheet refuses makes the
  // save fail for blanks too.
  XlsCell* target = sheet->CellAt(r, c);
  if (target == nullptr) return false;
  switch (cell.kind) {
    case Cell::kEmpty:
      break;
    case Cell::kInt:
      target->SetInt(cell.i);
      break;
    case Cell::kDouble:
      target->SetDouble(cell.d);
      break;
    case Cell::kText:
      // Only a pointer is passed, here and for wide texts, so a table text must not contain a zero
      // character: it would end there.
      target->SetText(cell.text.c_str());
      break;
    case Cell::kWText:
      target->SetWText(cell.wtext.c_str());
      break;
  }
  return true;
}

bool SaveBook(const Book& book, const std::string& folder) {
  XlsWorkbook workbook;
  // The sheets must exist before SheetAt is asked for them by index.
  workbook.CreateSheets(static_cast<std::int32_t>(book.sheets.size()));
  for (std::size_t i = 0; i < book.sheets.size(); ++i) {
    const Sheet& wanted = book.sheets[i];
    XlsWorksheet* sheet = workbook.SheetAt(static_cast<std::int32_t>(i));
    if (!sheet->SetName(wanted.name.c_str())) return false;
    // The widest row first, so the grid grows once in width.
    for (std::size_t r = 0; r < wanted.rows.size(); ++r) {
      // Testing before decrementing lets the unsigned c stop at 0: a row of three visits columns
      // 2, 1 and 0, and an empty row visits none.
      for (std::size_t c = wanted.rows[r].size(); c-- > 0;) {
        if (!SetCell(sheet, static_cast<int>(r), static_cast<int>(c), wanted.rows[r][c]))
          return false;
      }
    }
  }
  return workbook.SaveToFile((folder + "/" + book.file).c_str());
}

void JsonString(const std::u16string& units, std::string* out) {
  out->push_back('"');
  for (char16_t u : units) {
    if (u == '"' || u == '\\') {
      out->push_back('\\');
      out->push_back(static_cast<char>(u));
    } else if (u >= 0x20 && u < 0x7F) {
      out->push_back(static_cast<char>(u));
    } else {
      // Six characters and the terminator fit, since a 16-bit unit never needs more than four hex
      // digits.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(u));
      out->append(buf);
    }
  }
  out->push_back('"');
}

// An 8-bit text in the file is Latin-1: each byte is the code point of its character.
std::u16string Latin1(const std::string& text) {
  std::u16string units;
  // The cast comes first because char may be signed: the byte 0xE9 would otherwise widen to 0xFFE9
  // instead of 0x00E9.
  for (char ch : text) units.push_back(static_cast<unsigned char>(ch));
  return units;
}

void JsonValue(const Cell& cell, std::string* out) {
  char buf[32];
  switch (cell.kind) {
    case Cell::kEmpty:
      out->append("null");
      break;
    case Cell::kInt:
      out->append(std::to_string(cell.i));
      break;
    case Cell::kDouble:
      // 17 significant digits are enough to read back exactly the same double. A whole value
      // prints without a point, so 1234567.0 appears as 1234567.
      std::snprintf(buf, sizeof buf, "%.17g", cell.d);
      out->append(buf);
      break;
    case Cell::kText:
      JsonString(Latin1(cell.text), out);
      break;
    case Cell::kWText:
      JsonString(cell.wtext, out);
      break;
  }
}

// {"books": [{"file": F, "sheets": [{"name": N, "cells": [[row, column, value], ...]}]}]}
// listing every cell that holds a value.
std::string ExpectedJson(const std::vector<Book>& books) {
  std::string out = "{\"books\": [";
  for (std::size_t b = 0; b < books.size(); ++b) {
    out += b ? ",\n" : "\n";
    out += "{\"file\": ";
    JsonString(Latin1(books[b].file), &out);
    out += ", \"sheets\": [";
    for (std::size_t s = 0; s < books[b].sheets.size(); ++s) {
      const Sheet& sheet = books[b].sheets[s];
      out += s ? ",\n" : "\n";
      out += "{\"name\": ";
      JsonString(Latin1(sheet.name), &out);
      out += ", \"cells\": [";
      // Blanks are skipped, so the indexes cannot tell whether a comma is due; this flag can. A
      // sheet without values ends up with an empty list.
      bool first = true;
      for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
          if (sheet.rows[r][c].kind == Cell::kEmpty) continue;
          out += first ? "\n" : ",\n";
          first = false;
          out += '[';
          out += std::to_string(r);
          out += ", ";
          out += std::to_string(c);
          out += ", ";
          JsonValue(sheet.rows[r][c], &out);
          out += "]";
        }
      }
      out += "]}";
    }
    out += "]}";
  }
  return out + "\n]}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER [--big]\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const bool big = argc > 2 && std::string(argv[2]) == "--big";
  const std::vector<Book> books = Books(big);
  // Saves every workbook before the JSON is written, so a failed save ends the run without a new
  // expected.json.
  for (const Book& book : books) {
    if (!SaveBook(book, folder)) {
      std::fprintf(stderr, "cannot save %s\n", book.file.c_str());
      return 1;
    }
  }
  const std::string json = ExpectedJson(books);
  FILE* out = std::fopen((folder + "/expected.json").c_str(), "wb");
  if (out == nullptr) return 1;
  const bool ok = std::fwrite(json.data(), 1, json.size(), out) == json.size();
  // fclose is evaluated first, so the file is closed even after a short write, and an error while
  // flushing the last bytes also gives status 1.
  return std::fclose(out) == 0 && ok ? 0 : 1;
}

// The workbook model: sheets, names, the growing grid and the cell values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/xls/biff_test_support.h"
#include "xls/workbook.h"

namespace {

// Sheet names as the stream's BOUNDSHEET records carry them.
std::vector<std::string> SheetNames(XlsWorkbook& workbook) {
  // The names are read back from the built stream instead of from the sheet objects, so a test
  // sees what the file would hold.
  Bytes stream;
  EXPECT_TRUE(workbook.BuildStream(&stream));
  std::vector<std::string> names;
  for (const auto& r : ReadRecords(stream)) {
    // 0x0085 is the BOUNDSHEET type; the records around it are passed over, and the names keep
    // stream order.
    if (r.type != 0x0085) continue;
    // Byte 6 is the character count, byte 7 the form flag, and the characters start at byte 8. The
    // flag has to be 0 because the count is used below as a length in bytes; a 16-bit name would
    // need twice as many.
    EXPECT_EQ(r.data.at(7), 0x00) << "8-bit name";
    names.emplace_back(r.data.begin() + 8, r.data.begin() + 8 + r.data.at(6));
  }
  return names;
}

// A count of 0 or -3 is raised to 1, so a workbook has a sheet to write after any of these calls.
TEST(WorkbookModelTest, CreateSheetsMakesAtLeastOneSheet) {
  const std::pair<std::int32_t, std::vector<std::string>> cases[] = {
      {0, {"Sheet1"}},
      {1, {"Sheet1"}},
      {-3, {"Sheet1"}},
      {3, {"Sheet1", "Sheet2", "Sheet3"}},
  };
  for (const auto& [count, names] : cases) {
    XlsWorkbook workbook;
    workbook.CreateSheets(count);
    EXPECT_EQ(workbook.SheetCount(), static_cast<std::int32_t>(names.size())) << count;
    EXPECT_EQ(SheetNames(workbook), names) << count;
    for (std::int32_t i = 0; i < workbook.SheetCount(); ++i) {
      ASSERT_NE(workbook.SheetAt(i), nullptr);
      EXPECT_EQ(workbook.SheetAt(i)->Index(), i);
    }
    // Valid indices run from 0 to SheetCount() - 1. Either neighbour of that range gives null, so
    // callers must check the pointer before using it.
    EXPECT_EQ(workbook.SheetAt(workbook.SheetCount()), nullptr);
    EXPECT_EQ(workbook.SheetAt(-1), nullptr);
  }
}

// A second CreateSheets discards the earlier sheets: the renamed first sheet is "Sheet1" again and
// the grids are back to one empty cell.
TEST(WorkbookModelTest, CreateSheetsAgainStartsOver) {
  XlsWorkbook workbook;
  workbook.CreateSheets(3);
  ASSERT_TRUE(workbook.SheetAt(0)->SetName("Contacts"));
  workbook.SheetAt(2)->CellAt(4, 4)->SetInt(7);
  workbook.CreateSheets(2);
  EXPECT_EQ(SheetNames(workbook), (std::vector<std::string>{"Sheet1", "Sheet2"}));
  for (std::int32_t i = 0; i < 2; ++i) {
    XlsWorksheet* sheet = workbook.SheetAt(i);
    EXPECT_EQ(sheet->RowCount(), 1);
    EXPECT_EQ(sheet->ColumnCount(), 1);
    EXPECT_EQ(sheet->GetCell(0, 0)->GetKind(), XlsCellKind::Empty);
  }
}

// With two sheets the next number would be 3, but "Sheet3" is taken, so the new sheet becomes
// "Sheet4". The gap at "Sheet2" left by the rename is not filled.
TEST(WorkbookModelTest, AddSheetSkipsTakenNamesAndKeepsSheetsInPlace) {
  XlsWorkbook workbook;
  workbook.CreateSheets(2);
  XlsWorksheet* first = workbook.SheetAt(0);
  ASSERT_TRUE(workbook.SheetAt(1)->SetName("Sheet3"));
  XlsWorksheet* added = workbook.AddSheet();
  EXPECT_EQ(added->Index(), 2);
  // Adding a sheet must not move the existing ones, because callers hold plain XlsWorksheet
  // pointers across the call.
  EXPECT_EQ(workbook.SheetAt(0), first);
  EXPECT_EQ(SheetNames(workbook), (std::vector<std::string>{"Sheet1", "Sheet3", "Sheet4"}));
}

// The calls depend on their order, as each accepted name changes what is taken or free for the
// next one.
TEST(WorkbookModelTest, SetNameRefusesTakenAndOverlongNames) {
  XlsWorkbook workbook;
  workbook.CreateSheets(2);
  XlsWorksheet* first = workbook.SheetAt(0);
  XlsWorksheet* second = workbook.SheetAt(1);
  EXPECT_TRUE(first->SetName("Contacts"));
  EXPECT_FALSE(first->SetName("Contacts"));  // its own name takes part
  EXPECT_FALSE(second->SetName("Contacts"));
  // "Sheet2" is still this sheet's own name here, so it is refused just like a name held by
  // another sheet.
  EXPECT_FALSE(second->SetName("Sheet2"));
  EXPECT_TRUE(second->SetName("contacts"));  // case-sensitive
  EXPECT_TRUE(first->SetName("Sheet2"));     // free again
  // 255 characters is the longest name accepted, the most that the one-byte count in the sheet's
  // record can state. One more is refused outright, not cut.
  EXPECT_TRUE(second->SetName(std::string(255, 'n').c_str()));
  EXPECT_FALSE(first->SetName(std::string(256, 'm').c_str()));
  EXPECT_FALSE(first->SetName(nullptr));
  // The refused calls left no trace: both sheets carry the last name that was accepted.
  EXPECT_EQ(SheetNames(workbook), (std::vector<std::string>{"Sheet2", std::string(255, 'n')}));
}

TEST(WorksheetGridTest, FreshSheetHasOneEmptyCell) {
  XlsWorkbook workbook;
  workbook.CreateSheets(1);
  XlsWorksheet* sheet = workbook.SheetAt(0);
  EXPECT_EQ(sheet->RowCount(), 1);
  EXPECT_EQ(sheet->ColumnCount(), 1);
  ASSERT_NE(sheet->GetCell(0, 0), nullptr);
  EXPECT_EQ(sheet->GetCell(0, 0)->GetKind(), XlsCellKind::Empty);
  // GetCell answers null outside the grid, even one step past the edge, where CellAt would grow
  // it.
  EXPECT_EQ(sheet->GetCell(0, 1), nullptr);
  EXPECT_EQ(sheet->GetCell(1, 0), nullptr);
  EXPECT_EQ(sheet->GetCell(-1, 0), nullptr);
}

// Indices are zero-based, so asking for (5, 3) gives 6 rows by 4 columns. All 24 cells exist
// afterwards, and the 23 not asked for are Empty.
TEST(WorksheetGridTest, CellAtGrowsToAFullRectangle) {
  XlsWorkbook workbook;
  workbook.CreateSheets(1);
  XlsWorksheet* sheet = workbook.SheetAt(0);
  sheet->CellAt(5, 3)->SetInt(53);
  EXPECT_EQ(sheet->RowCount(), 6);
  EXPECT_EQ(sheet->ColumnCount(), 4);
  for (std::int32_t r = 0; r < 6; ++r) {
    for (std::int32_t c = 0; c < 4; ++c) {
      const XlsCell* cell = sheet->GetCell(r, c);
      ASSERT_NE(cell, nullptr) << r << "," << c;
      EXPECT_EQ(cell->GetKind(), r == 5 && c == 3 ? XlsCellKind::Integer : XlsCellKind::Empty);
    }
  }
  // Growing in one direction never shrinks the other; inside the grid nothing changes.
  sheet->CellAt(0, 7)->SetText("wide");
  sheet->CellAt(2, 1);
  EXPECT_EQ(sheet->RowCount(), 6);
  // Columns went from 4 to 8 for (0, 7) while the 6 rows stayed. Cell (5, 7) exists as well,
  // although no call named it, because the grid is kept rectangular.
  EXPECT_EQ(sheet->ColumnCount(), 8);
  // The value set before the grid widened must still be found at its old position.
  EXPECT_EQ(sheet->GetCell(5, 3)->GetInt(), 53);
  EXPECT_EQ(sheet->GetCell(5, 7)->GetKind(), XlsCellKind::Empty);
}

TEST(WorksheetGridTest, CellAtStopsAtTheFileLimits) {
  XlsWorkbook workbook;
  workbook.CreateSheets(1);
  XlsWorksheet* sheet = workbook.SheetAt(0);
  // The first two pairs lie one past the last row and column. The largest 32-bit row is here
  // because adding 1 to it overflows, so the range has to be tested before a new size is computed.
  const std::pair<std::int32_t, std::int32_t> outside[] = {
      {65536, 0}, {0, 256}, {-1, 0}, {0, -1}, {std::numeric_limits<std::int32_t>::max(), 0}};
  for (auto [r, c] : outside) {
    // A refused position must leave the grid at one cell; growing first and checking later would
    // fail here.
    EXPECT_EQ(sheet->CellAt(r, c), nullptr) << r << "," << c;
    EXPECT_EQ(sheet->RowCount(), 1);
    EXPECT_EQ(sheet->ColumnCount(), 1);
  }
  // The last legal position. The full rectangle then has 65536 * 256 = 16,777,216 cells, which
  // makes this test heavy on memory. The row count of 65536 no longer fits 16 bits.
  XlsCell* corner = sheet->CellAt(65535, 255);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(sheet->RowCount(), 65536);
  EXPECT_EQ(sheet->ColumnCount(), 256);
}

TEST(CellTest, ValuesAndTheirConversions) {
  XlsCell cell;
  EXPECT_EQ(cell.GetKind(), XlsCellKind::Empty);
  EXPECT_EQ(cell.GetInt(), 0);
  EXPECT_EQ(cell.GetDouble(), 0.0);

  cell.SetInt(-42);
  EXPECT_EQ(cell.GetKind(), XlsCellKind::Integer);
  EXPECT_EQ(cell.GetInt(), -42);
  EXPECT_EQ(cell.GetDouble(), -42.0);
  EXPECT_EQ(cell.TextLength(), 0);

  // GetInt drops the fraction towards zero, so -2.9 gives -2 and not -3. Values out of range stop
  // at the nearest limit and NaN gives 0; a bare cast of those would be undefined behaviour in
  // C++.
  const std::pair<double, std::int32_t> doubles[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.5, 0},
      {1e12, std::numeric_limits<std::int32_t>::max()},
      {-1e12, std::numeric_limits<std::int32_t>::min()},
      {std::nan(""), 0}};
  for (auto [value, truncated] : doubles) {
    cell.SetDouble(value);
    EXPECT_EQ(cell.GetKind(), XlsCellKind::Double);
    EXPECT_EQ(cell.GetInt(), truncated) << value;
  }
  cell.SetDouble(2.5);
  EXPECT_EQ(cell.GetDouble(), 2.5);

  // The buffer is filled beforehand to show that a refused copy writes nothing, not even a
  // terminator.
  char narrow[8] = "xxxxxxx";
  EXPECT_FALSE(cell.CopyText(narrow));
  EXPECT_STREQ(narrow, "xxxxxxx");
}

TEST(CellTest, TextsOfBothForms) {
  XlsCell cell;
  cell.SetText("Call ID");
  EXPECT_EQ(cell.GetKind(), XlsCellKind::Text);
  EXPECT_EQ(cell.TextLength(), 7);
  // CopyText is given no buffer size, so the caller must provide TextLength() + 1 characters: here
  // 7 and the terminator fill all 8.
  char narrow[8] = {};
  EXPECT_TRUE(cell.CopyText(narrow));
  EXPECT_STREQ(narrow, "Call ID");
  char16_t wide[8] = {};
  EXPECT_FALSE(cell.CopyWText(wide));
  EXPECT_EQ(cell.GetInt(), 0);

  cell.SetWText(u"\u0417\u0432");
  EXPECT_EQ(cell.GetKind(), XlsCellKind::WideText);
  // The length counts UTF-16 units, not bytes: two Cyrillic letters give 2, not 4.
  EXPECT_EQ(cell.TextLength(), 2);
  EXPECT_FALSE(cell.CopyText(narrow));  // the 8-bit text is gone
  EXPECT_TRUE(cell.CopyWText(wide));
  EXPECT_EQ(std::u16string(wide), u"\u0417\u0432");

  // An empty text is no text: the cell turns Empty in both forms, and a null pointer is accepted
  // too.
  cell.SetText("");
  EXPECT_EQ(cell.GetKind(), XlsCellKind::Empty);
  EXPECT_EQ(cell.TextLength(), 0);
  cell.SetWText(u"x");
  cell.SetWText(u"");
  EXPECT_EQ(cell.GetKind(), XlsCellKind::Empty);
  cell.SetText(nullptr);
  EXPECT_EQ(cell.GetKind(), XlsCellKind::Empty);
}

// Texts beyond the shared string table's 16-bit count are cut in the cell, so what the cell
// reports is what the file gets.
TEST(CellTest, OverlongTextsAreCut) {
  XlsCell cell;
  const std::string narrow(70000, 'q');
  cell.SetText(narrow.c_str());
  EXPECT_EQ(cell.TextLength(), 65535);
  // Room for 65535 characters and the terminator. The filler is '\1' so that the zero checked at
  // the end must have been written by CopyText.
  std::string copy(65536, '\1');
  EXPECT_TRUE(cell.CopyText(copy.data()));
  EXPECT_EQ(copy[65534], 'q');
  EXPECT_EQ(copy[65535], '\0');

  const std::u16string wide(65536, u'w');
  cell.SetWText(wide.c_str());
  EXPECT_EQ(cell.TextLength(), 65535);
  // Exactly 65535 units are kept whole; the 65536 above lose one.
  const std::u16string exact(65535, u'e');
  cell.SetWText(exact.c_str());
  EXPECT_EQ(cell.TextLength(), 65535);
}

}  // namespace

// Whole "Workbook" streams: the worked example byte for byte, the cell records a row becomes,
// shared strings across sheets, and the positions INDEX, DBCELL and BOUNDSHEET carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "tests/xls/biff_test_support.h"
#include "tests/xls/expected_records.h"
#include "xls/workbook.h"

namespace {

using namespace expected;

// Joins the parts through one Le buffer, so the expected stream reads as a plain list of records
// in file order and the positions in it depend on the length of what precedes them.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Le all;
  for (const Bytes& p : parts) all.append(p);
  return all.bytes;
}

// EXPECT_TRUE rather than ASSERT_TRUE, because a gtest ASSERT can't be used in a function that
// returns a value. After a failed build the test is marked failed but goes on with whatever the
// stream holds.
Bytes StreamOf(XlsWorkbook& workbook) {
  Bytes stream;
  EXPECT_TRUE(workbook.BuildStream(&stream));
  return stream;
}

// Binary search, so the records must be in ascending offset order. An offset inside a record gives
// nullptr, not the record around it, which is how a position that is a few bytes out gets noticed.
// The result points into the vector and lives no longer than it does.
const BiffRecord* RecordAt(const std::vector<BiffRecord>& records, std::uint32_t offset) {
  auto it = std::lower_bound(records.begin(), records.end(), offset,
                             [](const BiffRecord& r, std::uint32_t o) { return r.offset < o; });
  return it != records.end() && it->offset == offset ? &*it : nullptr;
}

// The record types that hold cells in these streams: BLANK, RK, MULRK, NUMBER and LABELSST. A cell
// record type added to the writer has to be added here too, or CheckPositions will reject a row
// that starts with it.
bool IsCellRecord(std::uint16_t type) {
  return type == 0x0201 || type == 0x027E || type == 0x00BD || type == 0x0203 || type == 0x00FD;
}

// Checks every position the stream carries: each BOUNDSHEET points at a worksheet BOF; each
// INDEX entry at a DBCELL of its own sheet; each DBCELL back at its block's first ROW and
// forward at the first cell record of every row.
void CheckPositions(const Bytes& stream) {
  // The ASSERTs below leave this function, not the calling test, so a test goes on after a failed
  // check here.
  const auto records = ReadRecords(stream);
  ASSERT_FALSE(records.empty());
  ASSERT_NE(records.back().type, 0xFFFF) << "truncated record";
  std::vector<std::uint32_t> sheet_starts;
  for (const auto& r : records) {
    // BOUNDSHEET data begins with the absolute stream position of its sheet's BOF.
    if (r.type == 0x0085) sheet_starts.push_back(GetU32(r.data, 0));
  }
  ASSERT_FALSE(sheet_starts.empty());
  // The stream's end serves as the start of one sheet more, which gives the last real sheet an
  // upper bound for its DBCELL positions.
  sheet_starts.push_back(static_cast<std::uint32_t>(stream.size()));
  for (std::size_t s = 0; s + 1 < sheet_starts.size(); ++s) {
    const BiffRecord* bof = RecordAt(records, sheet_starts[s]);
    ASSERT_NE(bof, nullptr) << "sheet " << s << " position is no record";
    ASSERT_EQ(bof->type, 0x0809);
    EXPECT_EQ(GetU16(bof->data, 2), 0x0010);
    // INDEX must follow the sheet's BOF at once; a BOF record takes 20 bytes, 4 of header and 16
    // of data. In the contacts example 701 + 20 = 721.
    const BiffRecord* index = RecordAt(records, sheet_starts[s] + 20);
    ASSERT_NE(index, nullptr);
    ASSERT_EQ(index->type, 0x020B);
    const std::uint32_t rows = GetU32(index->data, 8);
    // INDEX data is 16 fixed bytes followed by 4 bytes for each DBCELL position, so the count of
    // blocks comes from the record's length.
    const std::size_t blocks = (index->data.size() - 16) / 4;
    // Rows divided by 32, rounded up: 32 rows need (32 + 31) / 32 = 1 block, 33 rows need 64 / 32
    // = 2.
    EXPECT_EQ(blocks, (rows + 31) / 32);
    for (std::size_t b = 0; b < blocks; ++b) {
      const std::uint32_t at = GetU32(index->data, 16 + 4 * b);
      EXPECT_GT(at, sheet_starts[s]);
      EXPECT_LT(at, sheet_starts[s + 1]) << "DBCELL of another sheet";
      const BiffRecord* dbcell = RecordAt(records, at);
      ASSERT_NE(dbcell, nullptr) << "INDEX entry " << b << " is no record";
      ASSERT_EQ(dbcell->type, 0x00D7);
      // The first DBCELL field is a distance backwards from the DBCELL itself. In the contacts
      // example 943 - 180 = 763, the ROW of row 0.
      const std::uint32_t first_row_at = at - GetU32(dbcell->data, 0);
      const BiffRecord* first_row = RecordAt(records, first_row_at);
      ASSERT_NE(first_row, nullptr);
      ASSERT_EQ(first_row->type, 0x0208);
      EXPECT_EQ(GetU16(first_row->data, 0), 32 * b);
      const std::size_t k = (dbcell->data.size() - 4) / 2;
      // The first cell offset counts from the end of the block's first ROW record, which is 20
      // bytes long; the later ones count from the previous row's first cell. With 763 and {40, 42,
      // 42} the cursor starts at 783 and stops at 823, 865 and 907.
      std::uint32_t cursor = first_row_at + 20;
      for (std::size_t j = 0; j < k; ++j) {
        cursor += GetU16(dbcell->data, 4 + 2 * j);
        const BiffRecord* cell = RecordAt(records, cursor);
        ASSERT_NE(cell, nullptr) << "block " << b << " row " << j;
        ASSERT_TRUE(IsCellRecord(cell->type)) << "block " << b << " row " << j;
        EXPECT_EQ(GetU16(cell->data, 0), 32 * b + j);
        // Stepping back one record stays inside the vector, since the cursor lies at least 20
        // bytes past the block's first ROW. If the record before is a cell of the same row, the
        // offset points into the middle of the row.
        const BiffRecord* before = cell - 1;
        EXPECT_FALSE(IsCellRecord(before->type) && GetU16(before->data, 0) == 32 * b + j)
            << "not the row's first cell";
      }
    }
  }
}

TEST(StreamTest, ContactsExampleByteForByte) {
  XlsWorkbook workbook;
  workbook.CreateSheets(1);
  XlsWorksheet* sheet = workbook.SheetAt(0);
  ASSERT_TRUE(sheet->SetName("Contacts"));
  sheet->CellAt(0, 0)->SetText("No");
  sheet->CellAt(0, 1)->SetText("Call Alias");
  sheet->CellAt(0, 2)->SetText("Call ID");
  sheet->CellAt(1, 0)->SetInt(1);
  sheet->CellAt(1, 1)->SetText("Group Call");
  sheet->CellAt(1, 2)->SetInt(1001);
  sheet->CellAt(2, 0)->SetInt(2);
  sheet->CellAt(2, 1)->SetInt(3);
  sheet->CellAt(2, 2)->SetText("No");

  // Five text cells but four different texts, as "No" is used twice. The size is 4 of header, 8 of
  // counts, and 3 bytes plus the characters for each text: 5 + 13 + 10 + 13 = 41, so 53 in all.
  const Bytes sst = Sst(5, {"No", "Call Alias", "Call ID", "Group Call"});
  ASSERT_EQ(sst.size(), 53u);
  // An integer n is stored in RK form as n * 4 + 2, so 1 becomes 6, 1001 becomes 4006, and the
  // neighbours 2 and 3 become 10 and 14 in a single MULRK. The last cell reuses string index 0.
  const Bytes expected = Concat({
      Globals({"Contacts"}, {701}, sst),
      Bof(0x0010),
      Index(3, {943}),
      Dimensions(3, 3),
      Row(0, 3),
      Row(1, 3),
      Row(2, 3),
      LabelSst(0, 0, 0),
      LabelSst(0, 1, 1),
      LabelSst(0, 2, 2),
      Rk(1, 0, 6),
      LabelSst(1, 1, 3),
      Rk(1, 2, 4006),
      MulRk(2, 0, {10, 14}),
      LabelSst(2, 2, 0),
      DbCell(180, {40, 42, 42}),
      Window2(0x06B6),
      Eof(),
  });
  // Checks the hand-built expectation before the builder's output, so that a slip in the helper
  // records is told apart from a wrong stream.
  ASSERT_EQ(expected.size(), 983u);
  const Bytes stream = StreamOf(workbook);
  ASSERT_EQ(stream.size(), 983u);
  EXPECT_EQ(stream, expected);

  // The offsets of the example, record by record.
  const auto records = ReadRecords(stream);
  const std::pair<std::uint32_t, std::uint16_t> at[] = {
      {701, 0x0809}, {721, 0x020B}, {745, 0x0200}, {763, 0x0208}, {783, 0x0208},
      {803, 0x0208}, {823, 0x00FD}, {943, 0x00D7}, {957, 0x023E}, {979, 0x000A}};
  for (auto [offset, type] : at) {
    const BiffRecord* r = RecordAt(records, offset);
    ASSERT_NE(r, nullptr) << offset;
    EXPECT_EQ(r->type, type) << offset;
  }
  CheckPositions(stream);
}

TEST(StreamTest, EmptyOneSheetWorkbook) {
  XlsWorkbook workbook;
  workbook.CreateSheets(1);
  const Bytes globals = Globals({"Sheet1"}, {658}, Sst(0, {}));
  ASSERT_EQ(globals.size(), 658u);
  // An untouched sheet is still written with one row holding one blank cell. The INDEX entry adds
  // up the globals, BOF, INDEX, DIMENSIONS, ROW and BLANK in front of the DBCELL: 750. The DBCELL
  // reaches back 20 + 10 = 30 bytes, and its cell offset is 0 because the only ROW ends where the
  // cell begins.
  const Bytes expected =
      Concat({globals, Bof(0x0010), Index(1, {658 + 20 + 24 + 18 + 20 + 10}), Dimensions(1, 1),
              Row(0, 1), Blank(0, 0), DbCell(30, {0}), Window2(0x06B6), Eof()});
  EXPECT_EQ(StreamOf(workbook), expected);
}

TEST(StreamTest, RenamingMovesEverySheetPosition) {
  XlsWorkbook workbook;
  workbook.CreateSheets(2);
  const auto positions = [&] {
    std::vector<std::uint32_t> p;
    for (const auto& r : ReadRecords(StreamOf(workbook))) {
      if (r.type == 0x0085) p.push_back(GetU32(r.data, 0));
    }
    return p;
  };
  const auto before = positions();
  ASSERT_TRUE(workbook.SheetAt(0)->SetName("Contacts"));  // 2 bytes longer than "Sheet1"
  const auto after = positions();
  ASSERT_EQ(before.size(), 2u);
  // The names sit in the globals, ahead of both sheets, so a longer first name moves the first
  // sheet as well as the second.
  EXPECT_EQ(after, (std::vector<std::uint32_t>{before[0] + 2, before[1] + 2}));
}

// What one row of cells becomes, as the records between its ROW and the block's DBCELL.
using Value = std::variant<std::monostate, std::int32_t, double, std::string, std::u16string>;

struct RowCase {
  std::string name;
  std::vector<Value> cells;
  std::vector<Bytes> records;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of a dump of the struct's bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RowRecordsTest : public ::testing::TestWithParam<RowCase> {};

// At most one branch runs, since get_if gives null for the types the variant doesn't hold. An
// empty Value runs none and leaves the cell as CellAt returned it, yet that call has already made
// the cell part of the row.
void Put(XlsCell* cell, const Value& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) cell->SetInt(*i);
  if (auto* d = std::get_if<double>(&v)) cell->SetDouble(*d);
  if (auto* s = std::get_if<std::string>(&v)) cell->SetText(s->c_str());
  if (auto* w = std::get_if<std::u16string>(&v)) cell->SetWText(w->c_str());
}

TEST_P(RowRecordsTest, CellsBecomeTheseRecords) {
  const RowCase& c = GetParam();
  XlsWorkbook workbook;
  workbook.CreateSheets(1);
  XlsWorksheet* sheet = workbook.SheetAt(0);
  for (std::size_t i = 0; i < c.cells.size(); ++i) {
    Put(sheet->CellAt(0, static_cast<std::int32_t>(i)), c.cells[i]);
  }
  const Bytes stream = StreamOf(workbook);
  const auto records = ReadRecords(stream);
  // Collects the records between a ROW and the DBCELL, with their headers put back so they compare
  // directly with the expected ones. The cases fill row 0 alone, so one such stretch holds the
  // whole result.
  std::vector<Bytes> cells;
  bool in_row = false;
  for (const auto& r : records) {
    if (r.type == 0x0208)
      in_row = true;
    else if (r.type == 0x00D7)
      in_row = false;
    else if (in_row)
      cells.push_back(Framed(r.type, r.data));
  }
  EXPECT_EQ(cells, c.records);
  CheckPositions(stream);
}

// An RK value keeps the upper 30 bits of a double and uses the low two bits as flags: bit 0 means
// the value was multiplied by 100, bit 1 marks an integer. 150.0 has the high word 0x4062C000, and
// setting bit 0 makes it read back as 1.5.
constexpr std::uint32_t kRk150 = 0x4062C000u | 1u;  // 1.5 as 150.0, scaled
constexpr std::uint32_t kRk10 = 0x40240000u | 1u;   // 0.1 as 10.0, scaled
constexpr std::uint32_t kRk2 = 0x40000000u;         // 2.0 unscaled
constexpr std::uint32_t kRkPow29 = 0x41C00000u;     // 536870912.0 unscaled
constexpr std::uint32_t kRkPow30 = 0x41D00000u;     // 1073741824.0 unscaled

// Neighbouring RK cells merge into one MULRK only if both came from integers or both from doubles;
// a blank, text or NUMBER ends the run, and a run of one stays an RK. The integer limits follow
// from n * 4 + 2: 536870911 gives 0x7FFFFFFE and -536870912 gives 0x80000002. 1234567.0 needs 20
// fraction bits where RK has 18, so it becomes a NUMBER.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowRecordsTest,
    ::testing::Values(
        RowCase{"IntegerRunThenText",
                {1, 2, 3, std::string("t")},
                {MulRk(0, 0, {6, 10, 14}), LabelSst(0, 3, 0)}},
        RowCase{"BlankBreaksARun", {1, Value{}, 2}, {Rk(0, 0, 6), Blank(0, 1), Rk(0, 2, 10)}},
        RowCase{"RunOfTwoBlankSingle",
                {1, 2, Value{}, 3},
                {MulRk(0, 0, {6, 10}), Blank(0, 2), Rk(0, 3, 14)}},
        RowCase{"IntegerThenText", {7, std::string("x")}, {Rk(0, 0, 30), LabelSst(0, 1, 0)}},
        RowCase{"RunAtTheEndOfTheRow",
                {std::u16string(u"w"), 4, 5},
                {LabelSst(0, 0, 0), MulRk(0, 1, {18, 22})}},
        RowCase{"RkDoublesMakeOneMulRk", {1.5, 0.1, 2.0}, {MulRk(0, 0, {kRk150, kRk10, kRk2})}},
        RowCase{"NumbersStandAlone",
                {3.14159, 1234567.0},
                {Number(0, 0, 3.14159), Number(0, 1, 1234567.0)}},
        RowCase{"NumberBreaksARkRun",
                {1.5, 3.14159, 2.0},
                {Rk(0, 0, kRk150), Number(0, 1, 3.14159), Rk(0, 2, kRk2)}},
        RowCase{"IntegersAndDoublesDoNotShareARun",
                {1, 1.5, 2.0, 2},
                {Rk(0, 0, 6), MulRk(0, 1, {kRk150, kRk2}), Rk(0, 3, 10)}},
        RowCase{"IntegersAtTheRkLimits",
                {536870911, -536870912},
                {MulRk(0, 0, {0x7FFFFFFEu, 0x80000002u})}},
        // Beyond the 30-bit range an integer is written as the double of the same value.
        RowCase{"IntegersBeyondTheRkRange",
                {536870912, 1073741824, 2147483647, -536870913, 5},
                {MulRk(0, 0, {kRkPow29, kRkPow30}), Number(0, 2, 2147483647.0),
                 Number(0, 3, -536870913.0), Rk(0, 4, 22)}},
        RowCase{"EmptyRowIsBlanks", {Value{}, Value{}}, {Blank(0, 0), Blank(0, 1)}}),
    [](const auto& info) { return info.param.name; });

// SST entries and total count of a finished stream.
struct SstView {
  std::uint32_t total;
  std::uint32_t unique;
};

SstView SstOf(const Bytes& stream) {
  for (const auto& r : ReadRecords(stream)) {
    if (r.type == 0x00FC) return {GetU32(r.data, 0), GetU32(r.data, 4)};
  }
  // Reports the missing record without leaving the function; the zeros returned then fail the
  // caller's comparisons as well.
  ADD_FAILURE() << "no SST";
  return {0, 0};
}

std::vector<std::uint32_t> LabelIndexes(const Bytes& stream) {
  std::vector<std::uint32_t> indexes;
  for (const auto& r : ReadRecords(stream)) {
    // The string index follows the row, column and format fields of 2 bytes each, hence offset 6.
    // Indexes come out in stream order, sheet after sheet.
    if (r.type == 0x00FD) indexes.push_back(GetU32(r.data, 6));
  }
  return indexes;
}

TEST(StreamTest, TextsAreSharedAcrossSheetsWithinOneForm) {
  XlsWorkbook workbook;
  workbook.CreateSheets(2);
  workbook.SheetAt(0)->CellAt(0, 0)->SetText("same");
  workbook.SheetAt(1)->CellAt(0, 0)->SetText("same");
  Bytes stream = StreamOf(workbook);
  EXPECT_EQ(SstOf(stream).total, 2u);
  EXPECT_EQ(SstOf(stream).unique, 1u);
  EXPECT_EQ(LabelIndexes(stream), (std::vector<std::uint32_t>{0, 0}));

  // Text set through SetWText gets an entry of its own even if the characters equal a SetText one.
  // The total stays 2 because it counts cells, and the replaced text no longer counts.
  workbook.SheetAt(1)->CellAt(0, 0)->SetWText(u"same");
  stream = StreamOf(workbook);
  EXPECT_EQ(SstOf(stream).total, 2u);
  EXPECT_EQ(SstOf(stream).unique, 2u);
  EXPECT_EQ(LabelIndexes(stream), (std::vector<std::uint32_t>{0, 1}));
}

TEST(StreamTest, ThirtyThreeRowsMakeTwoBlocks) {
  XlsWorkbook workbook;
  workbook.CreateSheets(1);
  workbook.SheetAt(0)->CellAt(32, 1)->SetInt(5);
  const Bytes stream = StreamOf(workbook);
  const auto records = ReadRecords(stream);
  // Each DBCELL closes the current count and opens a new one, so the list ends with a 0 for the
  // block that never starts.
  std::vector<std::size_t> rows_per_block(1, 0);
  std::size_t dbcells = 0;
  for (const auto& r : records) {
    if (r.type == 0x0208) ++rows_per_block.back();
    if (r.type == 0x00D7) {
      ++dbcells;
      rows_per_block.push_back(0);
      // The block just closed is at dbcells - 1, since a fresh count was pushed above. Its DBCELL
      // holds 4 bytes plus 2 per row: 68 for 32 rows, 6 for one.
      EXPECT_EQ(r.data.size(), 4 + 2 * rows_per_block[dbcells - 1]);
    }
    if (r.type == 0x020B) {
      EXPECT_EQ(r.data.size(), 16u + 8u);
    }
  }
  EXPECT_EQ(dbcells, 2u);
  EXPECT_EQ(rows_per_block, (std::vector<std::size_t>{32, 1, 0}));
  CheckPositions(stream);
}

TEST(StreamTest, ThreeSheetsPointAtTheirOwnRecords) {
  XlsWorkbook workbook;
  workbook.CreateSheets(3);
  ASSERT_TRUE(workbook.SheetAt(1)->SetName("Analog Channel"));
  for (std::int32_t r = 0; r < 70; ++r) {
    for (std::int32_t c = 0; c < 5; ++c) {
      XlsCell* cell = workbook.SheetAt(1)->CellAt(r, c);
      // Cells where (r + c) % 4 is 3 are fetched but given no value, so blanks are mixed with
      // text, integers and doubles. The 70 rows make blocks of 32, 32 and 6.
      if ((r + c) % 4 == 0) cell->SetText(Numbered("t", r * c).c_str());
      if ((r + c) % 4 == 1) cell->SetInt(r * 100 + c);
      if ((r + c) % 4 == 2) cell->SetDouble(r + 0.25);
    }
  }
  workbook.SheetAt(2)->CellAt(40, 2)->SetText("t0");
  const Bytes stream = StreamOf(workbook);
  CheckPositions(stream);

  std::vector<std::uint16_t> window_options;
  for (const auto& r : ReadRecords(stream)) {
    if (r.type == 0x023E) window_options.push_back(GetU16(r.data, 0));
  }
  // The first sheet's options differ from the others' in bit 0x0200 alone.
  EXPECT_EQ(window_options, (std::vector<std::uint16_t>{0x06B6, 0x04B6, 0x04B6}));
}

TEST(StreamTest, BuildingTwiceGivesTheSameStream) {
  XlsWorkbook workbook;
  workbook.CreateSheets(2);
  for (std::int32_t r = 0; r < 40; ++r) {
    workbook.SheetAt(0)->CellAt(r, 0)->SetText(Numbered("row ", r % 7).c_str());
    workbook.SheetAt(0)->CellAt(r, 1)->SetInt(r);
    workbook.SheetAt(1)->CellAt(r, 2)->SetDouble(r / 3.0);
  }
  const Bytes first = StreamOf(workbook);
  const Bytes second = StreamOf(workbook);
  EXPECT_EQ(first, second);
  // A total of 80 here would mean that the second build counted on from the first; r % 7 gives 7
  // different texts for 40 cells.
  EXPECT_EQ(SstOf(second).total, 40u);
  EXPECT_EQ(SstOf(second).unique, 7u);
}

// A stream large enough that the SST and several sheets go over many CONTINUE records and
// row blocks, still consistent everywhere.
TEST(StreamTest, LargeWorkbookPositionsStayConsistent) {
  XlsWorkbook workbook;
  workbook.CreateSheets(2);
  for (std::int32_t r = 0; r < 1001; ++r) {
    for (std::int32_t c = 0; c < 31; ++c) {
      workbook.SheetAt(0)->CellAt(r, c)->SetText((Numbered("r", r) + Numbered("c", c)).c_str());
    }
    // The remainder keeps the column below 256, the width of a BIFF8 sheet, while the rows run on
    // to 1000.
    workbook.SheetAt(1)->CellAt(r, r % 256)->SetInt(r);
  }
  const Bytes stream = StreamOf(workbook);
  CheckPositions(stream);
  EXPECT_EQ(SstOf(stream).unique, 1001u * 31u);
}

TEST(StreamTest, WorkbookWithoutSheetsHasNoStream) {
  XlsWorkbook workbook;
  Bytes stream{1, 2, 3};
  EXPECT_FALSE(workbook.BuildStream(&stream));
  // A refused build must leave the caller's buffer as it was, neither cleared nor partly written.
  EXPECT_EQ(stream, (Bytes{1, 2, 3}));
}

}  // namespace

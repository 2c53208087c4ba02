// Individual records against their published data bytes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/xls/biff_test_support.h"
#include "xls/globals_records.h"
#include "xls/sheet_records.h"

namespace {

// The buffer is exactly RecordSize() long, so a record must report its full size, header included,
// before it is written.
Bytes Written(XlsRecord& record) {
  Bytes out(record.RecordSize());
  EXPECT_EQ(record.Write(out.data()), out.size());
  return out;
}

// The record is made by a function, not stored, because a case has to be copyable and a unique_ptr
// is not. The data bytes leave out the 4-byte header.
struct RecordCase {
  std::string name;
  std::function<std::unique_ptr<XlsRecord>()> make;
  std::uint16_t type;
  Bytes data;
};

// Shows the case name in failure messages; GoogleTest could not print the function member in a
// useful way.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordBytesTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordBytesTest, WritesItsPublishedBytes) {
  const RecordCase& c = GetParam();
  auto record = c.make();
  // Framed puts the type and length in front of the expected data, so a wrong header fails here as
  // well as a wrong data byte.
  EXPECT_EQ(Written(*record), Framed(c.type, c.data));
  EXPECT_EQ(record->DataSize(), c.data.size());
}

std::unique_ptr<XlsRecord> ContactsBoundSheet() {
  auto r = std::make_unique<XlsBoundSheetRecord>("Contacts");
  // 660 is 0x0294, which the expected bytes show as 94 02 00 00. The field is set after
  // construction because a sheet's position is not part of the constructor's arguments.
  r->stream_position = 660;
  return r;
}

std::unique_ptr<XlsRecord> SecondSheetWindow() {
  auto r = std::make_unique<XlsWindow2Record>();
  // The operator ~ widens the flag to int, hence the cast back to 16 bits. Clearing the flag turns
  // the default options 0x06B6 into 0x04B6, the one difference between the two Window2 cases.
  r->options &= static_cast<std::uint16_t>(~kWindow2Selected);
  return r;
}

std::unique_ptr<XlsRecord> TwoBlockIndex() {
  auto r = std::make_unique<XlsIndexRecord>();
  // Rows are grouped in blocks of 32, so 33 rows need two blocks and therefore two DBCELL
  // positions. The data is 16 fixed bytes and 4 for each position, here 24.
  r->row_limit = 33;
  r->dbcell_positions = {0x01020304, 0x0A0B0C0D};
  return r;
}

std::unique_ptr<XlsRecord> ThreeRowDbCell() {
  auto r = std::make_unique<XlsDbCellRecord>();
  // The first offset takes 4 bytes and the row offsets 2 each, so three rows give 4 + 3 * 2 = 10
  // data bytes.
  r->first_row_offset = 180;
  r->row_offsets = {40, 42, 42};
  return r;
}

std::unique_ptr<XlsRecord> Dimensions3x3() {
  auto r = std::make_unique<XlsDimensionsRecord>();
  // Both limits are one past the last used index: 3 stands for rows or columns 0 to 2. In the
  // record the row limits take 4 bytes and the column limits 2.
  r->row_limit = 3;
  r->column_limit = 3;
  return r;
}

// Multi-byte values are low byte first, whether spelled out or built with Le().
// Default-constructed records are compared too, so changing a default in a record class means
// changing its bytes here. The last argument turns the case name into the test name, so names must
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordBytesTest,
    ::testing::Values(
        RecordCase{"GlobalsBof",
                   [] { return std::make_unique<XlsBofRecord>(kBofWorkbookGlobals); },
                   0x0809,
                   {0x00, 0x06, 0x05, 0x00, 0xA0, 0x19, 0xCD, 0x07, 0xC9, 0xC0, 0x00, 0x00, 0x06,
                    0x03, 0x00, 0x00}},
        RecordCase{"SheetBof",
                   [] { return std::make_unique<XlsBofRecord>(kBofWorksheet); },
                   0x0809,
                   {0x00, 0x06, 0x10, 0x00, 0xA0, 0x19, 0xCD, 0x07, 0xC9, 0xC0, 0x00, 0x00, 0x06,
                    0x03, 0x00, 0x00}},
        RecordCase{"Window1",
                   [] { return std::make_unique<XlsWindow1Record>(); },
                   0x003D,
                   {0x78, 0x00, 0x78, 0x00, 0x1F, 0x3B, 0x54, 0x24, 0x38, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x01, 0x00, 0x58, 0x02}},
        RecordCase{"Font",
                   [] { return std::make_unique<XlsFontRecord>(); },
                   0x0031,
                   {0xC8, 0x00, 0x00, 0x00, 0xFF, 0x7F, 0x90, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x05, 0x01, 0x41, 0x00, 0x72, 0x00, 0x69, 0x00, 0x61, 0x00, 0x6C, 0x00}},
        RecordCase{"Xf",
                   [] { return std::make_unique<XlsXfRecord>(); },
                   0x00E0,
                   {0x00, 0x00, 0x00, 0x00, 0xF5, 0xFF, 0x20, 0x00, 0x00, 0x00,
                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x20}},
        RecordCase{"Style",
                   [] { return std::make_unique<XlsStyleRecord>(); },
                   0x0293,
                   {0x00, 0x80, 0x00, 0xFF}},
        RecordCase{"BoundSheetContacts",
                   ContactsBoundSheet,
                   0x0085,
                   {0x94, 0x02, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x43, 0x6F, 0x6E, 0x74, 0x61,
                    0x63, 0x74, 0x73}},
        RecordCase{"RowFiveOfThreeColumns",
                   [] { return std::make_unique<XlsRowRecord>(5, 3); },
                   0x0208,
                   {0x05, 0x00, 0x00, 0x00, 0x03, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x01, 0x00, 0x00}},
        RecordCase{"FirstSheetWindow2",
                   [] { return std::make_unique<XlsWindow2Record>(); },
                   0x023E,
                   {0xB6, 0x06, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x00, 0x00, 0x00, 0x00}},
        RecordCase{"OtherSheetWindow2",
                   SecondSheetWindow,
                   0x023E,
                   {0xB6, 0x04, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x00, 0x00, 0x00, 0x00}},
        RecordCase{"IndexOfTwoBlocks", TwoBlockIndex, 0x020B,
                   Le().u32(0).u32(0).u32(33).u32(0).u32(0x01020304).u32(0x0A0B0C0D).bytes},
        RecordCase{"Dimensions", Dimensions3x3, 0x0200,
                   Le().u32(0).u32(3).u16(0).u16(3).u16(0).bytes},
        RecordCase{"DbCell", ThreeRowDbCell, 0x00D7, Le().u32(180).u16(40).u16(42).u16(42).bytes}),
    [](const auto& info) { return info.param.name; });

// These sizes include the 4-byte header, unlike DataSize(). A BOUNDSHEET for "Sheet1" is 4 + 6 + 2
// + 6 = 18. The index and DBCELL records have no entries here, so their sizes are the fixed parts
// alone.
TEST(RecordSizeTest, SizesInTheStream) {
  const std::pair<std::unique_ptr<XlsRecord>, std::uint32_t> cases[] = {
      {std::make_unique<XlsBofRecord>(), 20},
      {std::make_unique<XlsWindow1Record>(), 22},
      {std::make_unique<XlsFontRecord>(), 30},
      {std::make_unique<XlsXfRecord>(), 24},
      {std::make_unique<XlsStyleRecord>(), 8},
      {std::make_unique<XlsBoundSheetRecord>("Sheet1"), 18},
      {std::make_unique<XlsEofRecord>(), 4},
      {std::make_unique<XlsIndexRecord>(), 20},
      {std::make_unique<XlsDimensionsRecord>(), 18},
      {std::make_unique<XlsRowRecord>(), 20},
      {std::make_unique<XlsDbCellRecord>(), 8},
      {std::make_unique<XlsWindow2Record>(), 22},
  };
  // The pairs own their records through unique_ptr and cannot be copied, so the loop has to bind
  // by reference.
  for (const auto& [record, size] : cases) {
    // The type is printed in hexadecimal to tell the cases apart, since several of them share a
    // size.
    EXPECT_EQ(record->RecordSize(), size) << "type 0x" << std::hex << record->Type();
  }
}

}  // namespace

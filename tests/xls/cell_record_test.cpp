// Cell records against their published data bytes, sizes that match what is written, and the
// RK values a MULRK takes from the cells of its run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/xls/biff_test_support.h"
#include "xls/cell_record.h"

namespace {

// Cells of a run: RK values 6, 10 and 14 (the integers 1, 2, 3), and 0x40490001 (0.5, written
// as 50 divided by 100).
std::vector<XlsCell> RunCells() {
  // Three integers and then a double, so that a run starting at the third cell mixes both kinds.
  // An integer n is expected as 4n + 2, which turns 3 into 14.
  std::vector<XlsCell> cells(4);
  cells[0].SetInt(1);
  cells[1].SetInt(2);
  cells[2].SetInt(3);
  cells[3].SetDouble(0.5);
  return cells;
}

// The MULRK cases pass pointers into this vector. At namespace scope it outlives them, whether or
// not a record keeps the pointer.
const std::vector<XlsCell> kRun = RunCells();

// One record and what it should write. The data leaves out the four header bytes, which Framed
// adds from type; row and column are checked against the accessors.
struct CellCase {
  std::string name;
  XlsCellRecord record;
  std::uint16_t type;
  Bytes data;
  std::uint16_t row;
  std::uint16_t column;
};

// Lets a failing case show its name instead of a dump of its bytes.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class CellRecordTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellRecordTest, WritesItsPublishedBytes) {
  const CellCase& c = GetParam();
  const Bytes expected = Framed(c.type, c.data);
  Bytes out(expected.size() + 8, 0xEE);  // guard bytes catch writes past the size
  // The returned count includes the header and must agree with RecordSize(), which callers use to
  // size the buffer.
  EXPECT_EQ(c.record.Write(out.data()), expected.size());
  EXPECT_EQ(c.record.RecordSize(), expected.size());
  EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(expected.size())),
            expected);
  for (std::size_t i = expected.size(); i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE);
  EXPECT_EQ(c.record.Type(), c.type);
  EXPECT_EQ(c.record.Row(), c.row);
  EXPECT_EQ(c.record.Column(), c.column);
}

// A MULRK ends with its last column: three cells from column 4 end at 6, two from column 10 at 11.
// The Rk value 4006 is 0x0FA6, so A6 comes first. Negative zero is compared by its bytes, since
// 0.0 == -0.0 would hide a lost sign bit.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CellRecordTest,
    ::testing::Values(
        CellCase{"Blank",
                 XlsCellRecord::Blank(0x0102, 0x03),
                 0x0201,
                 {0x02, 0x01, 0x03, 0x00, 0x00, 0x00},
                 0x0102,
                 3},
        CellCase{"BlankLastColumn",
                 XlsCellRecord::Blank(7, 255),
                 0x0201,
                 {0x07, 0x00, 0xFF, 0x00, 0x00, 0x00},
                 7,
                 255},
        CellCase{"Rk",
                 XlsCellRecord::Rk(1, 2, 4006),
                 0x027E,
                 {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0xA6, 0x0F, 0x00, 0x00},
                 1,
                 2},
        CellCase{"RkLastRowHighBit", XlsCellRecord::Rk(65535, 3, 0x80000006u), 0x027E,
                 Le().u16(65535).u16(3).u16(0).u32(0x80000006u).bytes, 65535, 3},
        CellCase{"MulRkOfIntegers", XlsCellRecord::MulRk(2, 4, kRun.data(), 3), 0x00BD,
                 Le().u16(2).u16(4).u16(0).u32(6).u16(0).u32(10).u16(0).u32(14).u16(6).bytes, 2, 4},
        CellCase{"MulRkOfDoubles", XlsCellRecord::MulRk(0, 10, kRun.data() + 2, 2), 0x00BD,
                 Le().u16(0).u16(10).u16(0).u32(14).u16(0).u32(0x40490001).u16(11).bytes, 0, 10},
        CellCase{"Number", XlsCellRecord::Number(7, 1, 3.14159), 0x0203,
                 Le().u16(7).u16(1).u16(0).f64(3.14159).bytes, 7, 1},
        CellCase{"NumberNegativeZero", XlsCellRecord::Number(0, 0, -0.0), 0x0203,
                 Le().u16(0).u16(0).u16(0).u32(0).u32(0x80000000u).bytes, 0, 0},
        CellCase{"LabelSst", XlsCellRecord::LabelSst(0, 9, 70000), 0x00FD,
                 Le().u16(0).u16(9).u16(0).u32(70000).bytes, 0, 9},
        CellCase{"LabelSstLargeIndex", XlsCellRecord::LabelSst(40000, 200, 0x00ABCDEFu), 0x00FD,
                 Le().u16(40000).u16(200).u16(0).u32(0x00ABCDEFu).bytes, 40000, 200}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return info.param.name; });

// A MULRK over a whole row of 256 cells: the largest cell record.
TEST(CellRecordTest, FullWidthMulRk) {
  // All 256 columns of one row, so the run starts at column 0 and its last column is 255.
  std::vector<XlsCell> cells(256);
  Le expected;
  expected.u16(9).u16(0);
  for (int c = 0; c < 256; ++c) {
    // Starting at -100 covers negative integers as well: -100 becomes -398, which the cast turns
    // into 0xFFFFFE72.
    cells[c].SetInt(c - 100);
    expected.u16(0).u32(static_cast<std::uint32_t>((c - 100) * 4 + 2));
  }
  expected.u16(255);
  const auto record = XlsCellRecord::MulRk(9, 0, cells.data(), 256);
  Bytes out(record.RecordSize());
  // Ten fixed bytes are the header (4), row, first column and last column (2 each). Each cell adds
  // a 2-byte format index and a 4-byte RK value, 1546 bytes in all.
  EXPECT_EQ(record.Write(out.data()), 10u + 6u * 256u);
  EXPECT_EQ(out, Framed(0x00BD, expected.bytes));
}

}  // namespace

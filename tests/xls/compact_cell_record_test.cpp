// The compact cell records a row block keeps write exactly the bytes of the record classes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/xls/biff_test_support.h"
#include "xls/cell_records.h"
#include "xls/compact_cell_record.h"

namespace {

// A compact record and its full counterpart, built from the same values. The full one is held
// through a pointer to the base class, so one list can mix the record kinds.
struct CompactCase {
  std::string name;
  XlsCompactCellRecord compact;
  std::shared_ptr<XlsCellRecord> full;
};

// Names the case in failure messages.
void PrintTo(const CompactCase& c, std::ostream* os) { *os << c.name; }

class CompactCellRecordTest : public ::testing::TestWithParam<CompactCase> {};

// RK values of the block, with a MULRK's values in the middle of the list.
const std::vector<std::uint32_t> kBlockRks = {0xDEAD, 6, 10, 14, 0xBEEF};

TEST_P(CompactCellRecordTest, WritesTheRecordClassBytes) {
  const CompactCase& c = GetParam();
  // The reference bytes come from the full record, so the comparison shows that both agree. A
  // wrong size stops the test here, before the buffer is used as a reference.
  Bytes expected(c.full->RecordSize(), 0xEE);
  ASSERT_EQ(c.full->Write(expected.data()), expected.size());

  Bytes out(expected.size() + 8, 0xEE);  // guard bytes catch writes past the size
  // The RK list is passed for every kind, though only the MULRK case is built with a start and
  // count into it.
  EXPECT_EQ(c.compact.Write(out.data(), kBlockRks), expected.size());
  EXPECT_EQ(c.compact.RecordSize(), expected.size());
  EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(expected.size())),
            expected);
  for (std::size_t i = expected.size(); i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE);
  EXPECT_EQ(c.compact.Type(), c.full->Type());
  EXPECT_EQ(c.compact.Row(), c.full->Row());
  EXPECT_EQ(c.compact.Column(), c.full->Column());
}

// The MulRk case starts at index 1 and takes 3 values, giving 6, 10 and 14. A start or count that
// is off by one would bring 0xDEAD or 0xBEEF into the output.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CompactCellRecordTest,
    ::testing::Values(
        CompactCase{"Blank", XlsCompactCellRecord::Blank(7, 255),
                    std::make_shared<XlsBlankRecord>(7, 255)},
        CompactCase{"Rk", XlsCompactCellRecord::Rk(65535, 3, 0x80000006u),
                    std::make_shared<XlsRkRecord>(65535, 3, 0x80000006u)},
        CompactCase{"MulRk", XlsCompactCellRecord::MulRk(2, 4, 1, 3),
                    std::make_shared<XlsMulRkRecord>(2, 4, std::vector<std::uint32_t>{6, 10, 14})},
        CompactCase{"Number", XlsCompactCellRecord::Number(1, 2, -3.14159),
                    std::make_shared<XlsNumberRecord>(1, 2, -3.14159)},
        CompactCase{"NumberNegativeZero", XlsCompactCellRecord::Number(0, 0, -0.0),
                    std::make_shared<XlsNumberRecord>(0, 0, -0.0)},
        CompactCase{"LabelSst", XlsCompactCellRecord::LabelSst(40000, 200, 0x00ABCDEFu),
                    std::make_shared<XlsLabelSstRecord>(40000, 200, 0x00ABCDEFu)}),
    [](const ::testing::TestParamInfo<CompactCase>& info) { return info.param.name; });

// A MULRK over a whole row of 256 cells: the largest cell record.
TEST(CompactCellRecordTest, FullWidthMulRk) {
  // The RK forms of the integers 0 to 255, from 2 up to 1022.
  std::vector<std::uint32_t> rks;
  for (std::uint32_t c = 0; c < 256; ++c) rks.push_back(4 * c + 2);
  XlsMulRkRecord full(9, 0, rks);
  Bytes expected(full.RecordSize());
  full.Write(expected.data());
  // Here the run is the whole list: start 0, count 256.
  const auto compact = XlsCompactCellRecord::MulRk(9, 0, 0, 256);
  Bytes out(compact.RecordSize());
  EXPECT_EQ(compact.Write(out.data(), rks), 10u + 6u * 256u);
  EXPECT_EQ(out, expected);
  // Checks the last column against a literal, because the comparison above would also pass if both
  // writers had the same wrong value.
  EXPECT_EQ(GetU16(out, out.size() - 2), 255);
}

}  // namespace

// Framing of records into the stream and the two embedded string forms.
#include <gtest/gtest.h>

#include "tests/xls/biff_test_support.h"
#include "xls/record.h"
#include "xls/strings.h"

namespace {

// A record of n data bytes (byte i = i mod 251), optionally with its own split points.
class PatternRecord : public XlsRecord {
 public:
  // The split points are offsets into the data. An empty list leaves the cutting to the base
  // class, which then starts a new piece after every 8224 bytes.
  PatternRecord(std::uint32_t n, std::vector<std::uint32_t> splits = {}) : XlsRecord(0x1234, n) {
    split_points_ = std::move(splits);
  }
  std::uint32_t Write(std::uint8_t* out) override {
    std::uint8_t* d = PrepareData();
    // 251 does not divide the piece size, so a piece that wrongly restarts the data is noticed:
    // byte 8224 has the value 8224 - 32 * 251 = 192, not 0.
    for (std::uint32_t i = 0; i < DataSize(); ++i) d[i] = static_cast<std::uint8_t>(i % 251);
    return XlsRecord::Write(out);
  }
};

Bytes WriteRecord(XlsRecord& record) {
  Bytes out(record.RecordSize() + 16, 0xEE);  // guard bytes catch writes past the size
  // Write gets no buffer length, so RecordSize() must be right before the call. It is checked here
  // against the number of bytes written.
  const std::uint32_t written = record.Write(out.data());
  EXPECT_EQ(written, record.RecordSize());
  for (std::size_t i = written; i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE) << "byte " << i;
  out.resize(written);
  return out;
}

// The piece lengths count data bytes without headers, and they add up to data_size.
struct FramingCase {
  std::uint32_t data_size;
  std::vector<std::uint32_t> splits;
  std::vector<std::uint32_t> piece_lengths;
};

// GoogleTest finds this overload by its name and uses it to describe a failing case, instead of
// dumping the bytes of the struct.
void PrintTo(const FramingCase& c, std::ostream* os) { *os << c.data_size << " data bytes"; }

class FramingTest : public ::testing::TestWithParam<FramingCase> {};

TEST_P(FramingTest, PiecesCarryTheDataInOrderBehindTheirHeaders) {
  const FramingCase& c = GetParam();
  PatternRecord record(c.data_size, c.splits);
  const Bytes out = WriteRecord(record);

  // Each piece brings its own 4-byte header: 8225 data bytes in two pieces make 8225 + 8 = 8233.
  std::uint32_t expected_size =
      c.data_size + 4 * static_cast<std::uint32_t>(c.piece_lengths.size());
  EXPECT_EQ(record.RecordSize(), expected_size);

  const auto records = ReadRecords(out);
  ASSERT_EQ(records.size(), c.piece_lengths.size());
  std::uint32_t data_index = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The first piece carries the record's own type; those after it are CONTINUE records.
    EXPECT_EQ(records[i].type, i == 0 ? 0x1234 : kContinueRecordType) << "piece " << i;
    ASSERT_EQ(records[i].data.size(), c.piece_lengths[i]) << "piece " << i;
    for (std::uint8_t byte : records[i].data) {
      ASSERT_EQ(byte, data_index % 251) << "data byte " << data_index;
      // The index runs on across pieces, so a byte lost or repeated at a cut shifts the pattern
      // and fails at the next comparison.
      ++data_index;
    }
  }
  EXPECT_EQ(data_index, c.data_size);
}

// No data still gives one piece, a bare header, and an exact multiple such as 16448 gives no empty
// third piece. With the splits {10, 50, 99} of 100 bytes, the pieces are the gaps between them:
// 10, 40, 49 and 1.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FramingTest,
    ::testing::Values(FramingCase{0, {}, {0}}, FramingCase{1, {}, {1}},
                      FramingCase{8224, {}, {8224}}, FramingCase{8225, {}, {8224, 1}},
                      FramingCase{16448, {}, {8224, 8224}}, FramingCase{16449, {}, {8224, 8224, 1}},
                      // Own split points decide the pieces whatever the size.
                      FramingCase{10, {4}, {4, 6}}, FramingCase{100, {10, 50, 99}, {10, 40, 49, 1}},
                      FramingCase{16000, {8000}, {8000, 8000}}));

// The type 0x000A and the length 0 are both stored low byte first. The parameterized cases run as
// Sizes/FramingTest, so plain tests can share the suite name.
TEST(FramingTest, EofIsAHeaderWithoutData) {
  XlsEofRecord eof;
  EXPECT_EQ(WriteRecord(eof), (Bytes{0x0A, 0x00, 0x00, 0x00}));
}

// The size is asked for without any Write, since callers allocate from it. For 16449 bytes it is
// 16449 + 3 * 4 = 16461.
TEST(FramingTest, RecordSizeMatchesTheFormulaAtTheBoundaries) {
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {0, 4}, {8224, 8228}, {8225, 8233}, {16448, 16456}, {16449, 16461}};
  for (auto [data, size] : cases) {
    PatternRecord record(data);
    EXPECT_EQ(record.RecordSize(), size) << data << " data bytes";
  }
}

// A record copied into a list keeps its own buffers.
TEST(FramingTest, CopiesAreIndependent) {
  // The record has a split point of its own, so the copy must carry the split list along with the
  // data to write the same two pieces.
  PatternRecord a(5, {2});
  PatternRecord b = a;
  EXPECT_EQ(WriteRecord(a), WriteRecord(b));
  EXPECT_EQ(b.SplitPoints(), (std::vector<std::uint32_t>{2}));
}

Bytes ShortBytes(const XlsShortString& s) {
  Bytes out(s.Size() + 4, 0xEE);
  const std::uint8_t* end = s.Write(out.data());
  // Write returns the position just past its last byte, which lets a record go on writing there;
  // it must agree with Size().
  EXPECT_EQ(end - out.data(), static_cast<std::ptrdiff_t>(s.Size()));
  out.resize(s.Size());
  return out;
}

Bytes LongBytes(const XlsLongString& s) {
  Bytes out(s.Size() + 4, 0xEE);
  const std::uint8_t* end = s.Write(out.data());
  EXPECT_EQ(end - out.data(), static_cast<std::ptrdiff_t>(s.Size()));
  out.resize(s.Size());
  return out;
}

// One count byte, one flag byte, then the characters. The count is in characters: "Arial" in
// 16-bit form has count 5 but takes 2 + 10 = 12 bytes.
TEST(StringFormTest, ShortStringEncodings) {
  XlsShortString arial;
  arial.Set(std::u16string_view(u"Arial"));
  EXPECT_EQ(ShortBytes(arial),
            (Bytes{0x05, 0x01, 0x41, 0x00, 0x72, 0x00, 0x69, 0x00, 0x61, 0x00, 0x6C, 0x00}));
  XlsShortString sheet;
  sheet.Set(std::string_view("Sheet1"));
  EXPECT_EQ(ShortBytes(sheet), (Bytes{0x06, 0x00, 0x53, 0x68, 0x65, 0x65, 0x74, 0x31}));

  XlsShortString empty_narrow;
  empty_narrow.Set(std::string_view(""));
  EXPECT_EQ(ShortBytes(empty_narrow), (Bytes{0x00, 0x00}));
  XlsShortString empty_wide;
  empty_wide.Set(std::u16string_view(u""));
  // An empty 16-bit text keeps its flag of 1, so the form is remembered even when there are no
  // characters.
  EXPECT_EQ(ShortBytes(empty_wide), (Bytes{0x00, 0x01}));
}

// The form set last decides both the flag and the characters. Switching back and forth must leave
// nothing of the earlier text in the size or the bytes.
TEST(StringFormTest, SettingOneFormDropsTheOther) {
  XlsShortString s;
  s.Set(std::u16string_view(u"\u00E9t\u00E9"));
  s.Set(std::string_view("ab"));
  EXPECT_EQ(ShortBytes(s), (Bytes{0x02, 0x00, 'a', 'b'}));
  s.Set(std::u16string_view(u"\u20AC"));
  EXPECT_EQ(ShortBytes(s), (Bytes{0x01, 0x01, 0xAC, 0x20}));
}

// The long form differs in its count, which takes two bytes, low byte first; the flag follows at
// offset 2.
TEST(StringFormTest, LongStringEncodings) {
  XlsLongString abc;
  abc.Set(std::string_view("abc"));
  EXPECT_EQ(LongBytes(abc), (Bytes{0x03, 0x00, 0x00, 0x61, 0x62, 0x63}));
  XlsLongString empty;
  empty.Set(std::string_view(""));
  EXPECT_EQ(LongBytes(empty), (Bytes{0x00, 0x00, 0x00}));
  XlsLongString wide;
  wide.Set(std::u16string_view(u"\u041A\u0430"));
  EXPECT_EQ(LongBytes(wide), (Bytes{0x02, 0x00, 0x01, 0x1A, 0x04, 0x30, 0x04}));
}

// Texts beyond what the count can hold are cut so that the count matches the characters.
TEST(StringFormTest, OverlongTextsAreCutToTheirCount) {
  XlsShortString s;
  // The temporary string is gone before ShortBytes runs, so the object has to hold its own copy of
  // the characters.
  s.Set(std::string(300, 'x'));
  const Bytes b = ShortBytes(s);
  ASSERT_EQ(b.size(), 2u + 255u);
  // Without the cut, the low byte of 300 would be 44 and a reader would lose its place in the
  // record.
  EXPECT_EQ(b[0], 255);

  XlsLongString wide;
  wide.Set(std::u16string(70000, u'y'));
  const Bytes w = LongBytes(wide);
  // 3 bytes of count and flag, then 65535 units of two bytes each, 131073 in all.
  ASSERT_EQ(w.size(), 3u + 2u * 65535u);
  EXPECT_EQ(GetU16(w, 0), 65535);
  EXPECT_EQ(w[2], 0x01);
}

}  // namespace

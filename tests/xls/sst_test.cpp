// The shared string table: registration order and sharing, and its own split into CONTINUE
// records, checked against an independent decoder of the pieces.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <variant>

#include "tests/xls/biff_test_support.h"
#include "xls/sst_record.h"

namespace {

using Text = std::variant<std::string, std::u16string>;

// Ten-character texts that all differ: "t000000001", ...
std::string TenChars(int i) {
  std::string s = std::to_string(i);
  return "t" + std::string(9 - s.size(), '0') + s;
}

std::string Narrow(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
  return s;
}

std::u16string Wide(std::size_t n) {
  std::u16string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char16_t>(0x0410 + i % 32));
  return s;
}

struct Decoded {
  std::uint32_t total = 0;
  std::uint32_t unique = 0;
  std::vector<Text> entries;
};

// Reads the pieces back as a reader of the format does: an entry cut by a piece boundary goes on
// in the next piece after one option-flags byte; an entry that starts a piece has none.
Decoded Decode(const std::vector<BiffRecord>& pieces) {
  Decoded out;
  std::size_t piece = 0;
  std::size_t at = 8;
  const Bytes* data = &pieces[0].data;
  out.total = GetU32(*data, 0);
  out.unique = GetU32(*data, 4);
  for (std::uint32_t e = 0; e < out.unique; ++e) {
    if (at == data->size()) {
      data = &pieces.at(++piece).data;
      at = 0;
    }
    EXPECT_LE(at + 3, data->size()) << "entry header cut, entry " << e;
    const std::uint16_t count = GetU16(*data, at);
    const std::uint8_t flags = data->at(at + 2);
    at += 3;
    const bool wide = flags & 1;
    std::string narrow;
    std::u16string units;
    std::size_t left = wide ? 2u * count : count;
    while (left > 0) {
      if (at == data->size()) {
        data = &pieces.at(++piece).data;
        EXPECT_EQ(data->at(0), flags) << "continuation flags, entry " << e;
        at = 1;
      }
      const std::size_t take = std::min(left, data->size() - at);
      if (wide) {
        EXPECT_EQ(take % 2, 0u) << "half a UTF-16 unit in a piece, entry " << e;
        for (std::size_t k = 0; k + 1 < take; k += 2) units.push_back(GetU16(*data, at + k));
      } else {
        narrow.append(data->begin() + at, data->begin() + at + take);
      }
      at += take;
      left -= take;
    }
    out.entries.push_back(wide ? Text(units) : Text(narrow));
  }
  EXPECT_EQ(piece + 1, pieces.size()) << "pieces left over";
  EXPECT_EQ(at, data->size()) << "bytes left over in the last piece";
  return out;
}

std::vector<BiffRecord> Pieces(XlsSstRecord& sst) {
  Bytes out(sst.RecordSize());
  EXPECT_EQ(sst.Write(out.data()), out.size());
  auto records = ReadRecords(out);
  EXPECT_FALSE(records.empty());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].type, i == 0 ? 0x00FC : 0x003C) << "piece " << i;
    EXPECT_LE(records[i].data.size(), 8224u);
  }
  return records;
}

struct SplitCase {
  std::string name;
  int ten_char_texts;                 // distinct 10-character 8-bit texts first
  std::vector<Text> then;             // followed by these
  std::vector<std::uint32_t> splits;  // expected split points
  std::uint32_t data_size;
  std::vector<std::size_t> piece_sizes;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SstSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SstSplitTest, SplitsWhereTheRuleSaysAndReadsBack) {
  const SplitCase& c = GetParam();
  XlsSstRecord sst;
  std::vector<Text> expected;
  for (int i = 0; i < c.ten_char_texts; ++i) {
    sst.Register(std::string_view(TenChars(i)));
    expected.push_back(TenChars(i));
  }
  for (const Text& t : c.then) {
    if (auto* s = std::get_if<std::string>(&t))
      sst.Register(std::string_view(*s));
    else
      sst.Register(std::u16string_view(std::get<std::u16string>(t)));
    expected.push_back(t);
  }
  EXPECT_EQ(sst.DataSize(), c.data_size);
  EXPECT_EQ(sst.SplitPoints(), c.splits);
  EXPECT_EQ(sst.RecordSize(), c.data_size + 4 * (1 + c.splits.size()));

  const auto pieces = Pieces(sst);
  std::vector<std::size_t> sizes;
  for (const auto& p : pieces) sizes.push_back(p.data.size());
  EXPECT_EQ(sizes, c.piece_sizes);

  const Decoded d = Decode(pieces);
  EXPECT_EQ(d.total, expected.size());
  EXPECT_EQ(d.unique, expected.size());
  EXPECT_TRUE(d.entries == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SstSplitTest,
    ::testing::Values(
        SplitCase{"FillsOneRecordExactly", 632, {}, {}, 8224, {8224}},
        // The 633rd entry starts a CONTINUE with its own header and no flags byte.
        SplitCase{"NextEntryStartsContinue", 633, {}, {8224}, 8237, {8224, 13}},
        SplitCase{"LongNarrowEntryCut", 600, {Narrow(1000)}, {8224}, 8812, {8224, 588}},
        // 206 whole characters stay in front of the cut, which moves to 8223.
        SplitCase{"LongWideEntryCutOnAUnit", 600, {Wide(500)}, {8223}, 8812, {8223, 589}},
        SplitCase{"NarrowEntryOverThreePieces",
                  0,
                  {Narrow(20000)},
                  {8224, 16448},
                  20013,
                  {8224, 8224, 3565}},
        SplitCase{
            "WideEntryOverThreePieces", 0, {Wide(10000)}, {8223, 16446}, 20013, {8223, 8223, 3567}},
        // No room left: the long entry starts a new piece, then is cut at that piece's end.
        SplitCase{"NewPieceThenCutNarrow",
                  632,
                  {Narrow(10000)},
                  {8224, 16448},
                  18228,
                  {8224, 8224, 1780}},
        SplitCase{
            "NewPieceThenCutWide", 632, {Wide(5000)}, {8224, 16447}, 18228, {8224, 8223, 1781}},
        // 11 bytes of room: too little to cut an entry, so it starts the next piece instead.
        SplitCase{"ElevenBytesLeftMovesTheEntry",
                  630,
                  {Narrow(12), Narrow(20)},
                  {8213},
                  8236,
                  {8213, 23}},
        SplitCase{
            "TwelveBytesLeftCutsTheEntry", 630, {Narrow(11), Narrow(20)}, {8224}, 8236, {8224, 12}},
        // Odd room: a UTF-16 entry is cut at the piece's end, 5 whole units in front.
        SplitCase{"WideCutWithOddRoom", 631, {Wide(20)}, {8224}, 8255, {8224, 31}},
        SplitCase{"ShortEntriesAfterACut",
                  600,
                  {Narrow(1000), std::string("tail"), Wide(3)},
                  {8224},
                  8812 + 7 + 9,
                  {8224, 604}}),
    [](const auto& info) { return info.param.name; });

TEST(SstTest, EmptyTableIsTwelveBytes) {
  XlsSstRecord sst;
  const auto pieces = Pieces(sst);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].data, Bytes(8, 0));
}

TEST(SstTest, RegistrationSharesEqualTextsOfOneFormOnly) {
  XlsSstRecord sst;
  EXPECT_EQ(sst.Register(std::string_view("A")), 0u);
  EXPECT_EQ(sst.Register(std::string_view("B")), 1u);
  EXPECT_EQ(sst.Register(std::string_view("A")), 0u);
  EXPECT_EQ(sst.Register(std::u16string_view(u"A")), 2u);  // same characters, other form
  EXPECT_EQ(sst.Register(std::string_view("a")), 3u);      // case matters
  EXPECT_EQ(sst.Register(std::string_view("A ")), 4u);     // no trimming
  EXPECT_EQ(sst.Register(std::u16string_view(u"A")), 2u);
  EXPECT_EQ(sst.TotalCount(), 7u);
  EXPECT_EQ(sst.UniqueCount(), 5u);

  const Decoded d = Decode(Pieces(sst));
  EXPECT_EQ(d.total, 7u);
  const std::vector<Text> expected = {std::string("A"), std::string("B"), std::u16string(u"A"),
                                      std::string("a"), std::string("A ")};
  EXPECT_TRUE(d.entries == expected);
}

// Two different texts that the lookup files under the same hash, found by a birthday search.
template <typename Char>
std::pair<std::basic_string<Char>, std::basic_string<Char>> CollidingTexts() {
  std::unordered_map<std::uint32_t, std::basic_string<Char>> seen;
  for (std::uint32_t i = 0;; ++i) {
    std::basic_string<Char> text;
    for (char c : "text " + std::to_string(i)) text.push_back(static_cast<Char>(c));
    const auto [it, added] = seen.emplace(XlsTextLookup<Char>::Hash(text), text);
    if (!added) return {it->second, text};
  }
}

// Equal hashes must not merge different texts: each keeps its own entry, and a repeat of either
// finds its own.
TEST(SstTest, TextsWithEqualHashesStaySeparate) {
  const auto [a, b] = CollidingTexts<char>();
  const auto [wa, wb] = CollidingTexts<char16_t>();
  ASSERT_NE(a, b);
  XlsSstRecord sst;
  EXPECT_EQ(sst.Register(std::string_view(a)), 0u);
  EXPECT_EQ(sst.Register(std::string_view(b)), 1u);
  EXPECT_EQ(sst.Register(std::u16string_view(wa)), 2u);
  EXPECT_EQ(sst.Register(std::u16string_view(wb)), 3u);
  EXPECT_EQ(sst.Register(std::string_view(b)), 1u);
  EXPECT_EQ(sst.Register(std::string_view(a)), 0u);
  EXPECT_EQ(sst.Register(std::u16string_view(wb)), 3u);
  EXPECT_EQ(sst.UniqueCount(), 4u);
  const std::vector<Text> expected = {a, b, wa, wb};
  EXPECT_TRUE(Decode(Pieces(sst)).entries == expected);
}

TEST(SstTest, ResetStartsOverAndReleasingLookupsKeepsEntries) {
  XlsSstRecord sst;
  sst.Register(std::string_view("old"));
  sst.Reset();
  EXPECT_EQ(sst.TotalCount(), 0u);
  EXPECT_EQ(sst.Register(std::string_view("new")), 0u);
  sst.ReleaseLookups();
  EXPECT_EQ(sst.UniqueCount(), 1u);
  EXPECT_EQ(Framed(0x00FC, Le().u32(1).u32(1).u16(3).u8(0).text("new").bytes), [&] {
    Bytes b(sst.RecordSize());
    sst.Write(b.data());
    return b;
  }());
}

// Many entries across many pieces, mixed forms and lengths, all read back.
TEST(SstTest, ManyMixedEntriesReadBack) {
  XlsSstRecord sst;
  std::vector<Text> expected;
  for (int i = 0; i < 5000; ++i) {
    if (i % 3 == 0) {
      const std::string digits = std::to_string(i);
      std::u16string w = Wide(1 + (i * 7) % 40) + u"#";
      w += std::u16string(digits.begin(), digits.end());
      expected.push_back(w);
      sst.Register(std::u16string_view(w));
    } else {
      std::string s = Narrow(1 + (i * 13) % 90) + std::to_string(i);
      expected.push_back(s);
      sst.Register(std::string_view(s));
    }
  }
  const Decoded d = Decode(Pieces(sst));
  EXPECT_EQ(d.unique, 5000u);
  EXPECT_TRUE(d.entries == expected);
}

// Room made in advance and lookahead hints change nothing: every text gets the index of its
// first occurrence, across many repeats and both forms, and the table regrows when the room
// given was too small.
TEST(SstTest, ReservedTableGivesTheSameIndices) {
  for (std::size_t room : {0u, 10u, 40000u}) {
    XlsSstRecord plain;
    XlsSstRecord reserved;
    reserved.Reserve(room, room / 2);
    for (int i = 0; i < 30000; ++i) {
      const std::string s = "k" + std::to_string((i * 7919) % 9000);
      const std::string digits = std::to_string(i % 700);
      const std::u16string w = u"w" + std::u16string(digits.begin(), digits.end());
      reserved.Prefetch(std::string_view(s));
      reserved.Prefetch(std::u16string_view(w));
      ASSERT_EQ(reserved.Register(std::string_view(s)), plain.Register(std::string_view(s)));
      ASSERT_EQ(reserved.Register(std::u16string_view(w)), plain.Register(std::u16string_view(w)));
    }
    EXPECT_EQ(reserved.UniqueCount(), 9000u + 700u) << room;
    EXPECT_EQ(reserved.TotalCount(), 60000u);
    EXPECT_TRUE(Decode(Pieces(reserved)).entries == Decode(Pieces(plain)).entries);
  }
}

}  // namespace

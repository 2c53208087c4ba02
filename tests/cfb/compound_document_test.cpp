// Structure of the compound documents built in memory, checked by an independent reader, and
// what a document cannot hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cfb/compound_document.h"
#include "tests/cfb/cfb_reader.h"
#include "tests/cfb/pattern_bytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The document holding bytes as its "Workbook" stream.
Bytes WorkbookDocument(const Bytes& bytes) {
  ByteSink sink;
  EXPECT_EQ(AppendCfbDocument(&sink, u"Workbook", bytes), CfbError::kNone);
  return Bytes(sink.Data(), sink.Data() + sink.Size());
}

std::string Defects(const CfbTestDocument& doc) {
  std::string all;
  for (const std::string& d : doc.defects) all += d + "\n";
  return all;
}

struct SizeCase {
  const char* label;
  std::uint32_t size;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.label; }

class LayoutBySize : public testing::TestWithParam<SizeCase> {};

TEST_P(LayoutBySize, IsValidAndHoldsExactlyTheBytes) {
  const std::uint32_t size = GetParam().size;
  const std::vector<std::uint8_t> bytes = PatternBytes(size, size);
  const std::vector<std::uint8_t> file = WorkbookDocument(bytes);
  // Whole sectors, nothing beyond the last.
  EXPECT_EQ(file.size() % 512, 0u);
  const CfbTestDocument doc = ReadCfbForTest(file);
  ASSERT_TRUE(doc.defects.empty()) << Defects(doc);

  const CfbTestHeader& h = doc.header;
  EXPECT_EQ(h.minor_version, 0x003E);
  EXPECT_EQ(h.major_version, 3);
  EXPECT_EQ(h.byte_order, 0xFFFE);
  EXPECT_EQ(h.sector_shift, 9);
  EXPECT_EQ(h.mini_sector_shift, 6);
  EXPECT_EQ(h.directory_sectors, 0u);
  EXPECT_EQ(h.transaction, 0u);
  EXPECT_EQ(h.mini_cutoff, 0x1000u);
  EXPECT_TRUE(h.clsid_zero);

  // One directory sector: the root, the stream, two unused entries.
  ASSERT_EQ(doc.entries.size(), 4u);
  const CfbTestEntry& root = doc.entries[0];
  EXPECT_EQ(root.name, u"Root Entry");
  EXPECT_EQ(root.name_bytes, 22);
  EXPECT_EQ(root.type, 5);
  EXPECT_EQ(root.child, 1u);
  const CfbTestEntry& stream = doc.entries[1];
  EXPECT_EQ(stream.name, u"Workbook");
  EXPECT_EQ(stream.name_bytes, 18);
  EXPECT_EQ(stream.type, 2);
  EXPECT_EQ(stream.size, size);
  for (const CfbTestEntry& e : {root, stream}) {
    EXPECT_EQ(e.color, 1);
    EXPECT_EQ(e.left, kTestNoStream);
    EXPECT_EQ(e.right, kTestNoStream);
    EXPECT_TRUE(e.clsid_zero);
    EXPECT_TRUE(e.times_zero);
    EXPECT_EQ(e.state_bits, 0u);
  }
  EXPECT_EQ(stream.child, kTestNoStream);
  EXPECT_EQ(doc.entries[2].type, 0);
  EXPECT_EQ(doc.entries[3].type, 0);

  // Below the cutoff the stream lives in the mini stream, from 4096 bytes on in sectors.
  if (size < 4096) {
    EXPECT_EQ(root.size, (size + 63) / 64 * 64);
    EXPECT_EQ(h.mini_fat_sectors, (size + 64 * 128 - 1) / (64 * 128));
  } else {
    EXPECT_EQ(root.size, 0u);
    EXPECT_EQ(root.start, kTestEndOfChain);
    EXPECT_EQ(h.mini_fat_sectors, 0u);
    EXPECT_EQ(h.first_mini_fat, kTestEndOfChain);
  }
  // FAT sectors past the 109 of the header are listed in DIFAT sectors, 127 each.
  const std::uint32_t beyond_header = h.fat_sectors > 109 ? h.fat_sectors - 109 : 0;
  EXPECT_EQ(h.difat_sectors, (beyond_header + 126) / 127);
  if (h.difat_sectors == 0) {
    EXPECT_EQ(h.first_difat, kTestEndOfChain);
  }
  EXPECT_EQ(doc.free_sectors_in_file, 0u);

  ASSERT_EQ(doc.streams.size(), 1u);
  ASSERT_EQ(doc.streams.count(u"Workbook"), 1u);
  EXPECT_TRUE(doc.streams.at(u"Workbook") == bytes) << "stream bytes differ";
}

// 7087104 bytes fill 109 FAT sectors exactly; 15344640 fill the first DIFAT sector exactly.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LayoutBySize,
    testing::Values(SizeCase{"Empty", 0}, SizeCase{"OneByte", 1}, SizeCase{"OneMiniSector", 64},
                    SizeCase{"MiniPlusOne", 65}, SizeCase{"JustBelowCutoff", 4095},
                    SizeCase{"AtCutoff", 4096}, SizeCase{"AboveCutoff", 4097},
                    SizeCase{"OneMegabyte", 1 << 20}, SizeCase{"HeaderFatFull", 7087104},
                    SizeCase{"FirstDifatSector", 7087105}, SizeCase{"TenMegabytes", 10 << 20},
                    SizeCase{"FirstDifatFull", 15344640}, SizeCase{"SecondDifatSector", 15344641},
                    SizeCase{"SixtyMegabytes", 60 << 20}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.label); });

// The reader above must notice broken documents, or the checks prove nothing.
struct Mutation {
  const char* label;
  std::uint32_t size;
  std::size_t offset;  // of the byte to change, in the file
  std::uint8_t value;
};

void PrintTo(const Mutation& m, std::ostream* os) { *os << m.label; }

class ReaderSeesDamage : public testing::TestWithParam<Mutation> {};

TEST_P(ReaderSeesDamage, Reported) {
  const Mutation& m = GetParam();
  std::vector<std::uint8_t> file = WorkbookDocument(PatternBytes(m.size, 7));
  ASSERT_TRUE(ReadCfbForTest(file).defects.empty());
  ASSERT_LT(m.offset, file.size());
  file[m.offset] = m.value;
  EXPECT_FALSE(ReadCfbForTest(file).defects.empty());
}

// Sector 0 (file offset 512) is the FAT; with small streams sector 1 is the directory.
INSTANTIATE_TEST_SUITE_P(Damage, ReaderSeesDamage,
                         testing::Values(Mutation{"FatSectorNotMarked", 100, 512, 0x00},
                                         Mutation{"DirectoryChainNotEnded", 100, 512 + 4, 0x05},
                                         Mutation{"UnusedEntryLinked", 100, 1024 + 256 + 68, 0x01},
                                         Mutation{"StreamChainRedirected", 5000, 512 + 4 * 3, 0xFE},
                                         Mutation{"MiniChainCut", 200, 1536 + 4, 0xFE},
                                         Mutation{"HeaderListsSpareFat", 100, 76 + 4, 0x07}),
                         [](const testing::TestParamInfo<Mutation>& info) {
                           return std::string(info.param.label);
                         });

TEST(CompoundDocument, StreamNames) {
  struct Case {
    std::u16string name;
    CfbError expected;
  };
  const Case cases[] = {
      {u"Workbook", CfbError::kNone},
      {u"W\u00f6rkbook", CfbError::kNone},
      {std::u16string(31, u'n'), CfbError::kNone},
      {std::u16string(32, u'n'), CfbError::kBadName},
      {u"", CfbError::kBadName},
      {u"a/b", CfbError::kBadName},
      {u"a\\b", CfbError::kBadName},
      {u"a:b", CfbError::kBadName},
      {u"a!b", CfbError::kBadName},
  };
  const Bytes bytes = PatternBytes(20, 14);
  for (const Case& c : cases) {
    ByteSink sink;
    ASSERT_EQ(AppendCfbDocument(&sink, c.name, bytes), c.expected) << c.name.size() << " units";
    if (c.expected != CfbError::kNone) {
      EXPECT_EQ(sink.Size(), 0u) << "a refused document left bytes";
      continue;
    }
    const CfbTestDocument read = ReadCfbForTest(Bytes(sink.Data(), sink.Data() + sink.Size()));
    EXPECT_TRUE(read.defects.empty());
    ASSERT_EQ(read.streams.count(c.name), 1u);
    EXPECT_EQ(read.streams.at(c.name), bytes);
  }
}

// A stream beyond what a version 3 document describes is refused before any memory is taken,
// and a sink that already holds a document keeps it whole.
TEST(CompoundDocument, TooLargeLeavesTheSinkAsItWas) {
  ByteSink sink;
  ASSERT_EQ(AppendCfbDocument(&sink, u"Workbook", PatternBytes(100, 1)), CfbError::kNone);
  const Bytes before(sink.Data(), sink.Data() + sink.Size());
  std::uint8_t* stream = nullptr;
  EXPECT_EQ(AppendCfbDocument(&sink, u"Workbook", 0x80000001u, &stream), CfbError::kTooLarge);
  EXPECT_EQ(stream, nullptr);
  EXPECT_EQ(Bytes(sink.Data(), sink.Data() + sink.Size()), before);
}

// Documents appended one after another each start on their own, with the stream zero-filled
// until the caller writes it.
TEST(CompoundDocument, AppendedDocumentsFollowEachOther) {
  ByteSink sink;
  ASSERT_EQ(AppendCfbDocument(&sink, u"Workbook", PatternBytes(5000, 2)), CfbError::kNone);
  const std::size_t first_size = sink.Size();
  std::uint8_t* stream = nullptr;
  ASSERT_EQ(AppendCfbDocument(&sink, u"Workbook", 300, &stream), CfbError::kNone);
  ASSERT_NE(stream, nullptr);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(stream[i], 0) << i;
  const Bytes second(sink.Data() + first_size, sink.Data() + sink.Size());
  const CfbTestDocument read = ReadCfbForTest(second);
  EXPECT_TRUE(read.defects.empty());
  EXPECT_EQ(read.streams.at(u"Workbook"), Bytes(300, 0));
  EXPECT_EQ(ReadCfbForTest(Bytes(sink.Data(), sink.Data() + first_size)).streams.at(u"Workbook"),
            PatternBytes(5000, 2));
}

}  // namespace

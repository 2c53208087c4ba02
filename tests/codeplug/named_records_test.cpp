/*
 * Checks the records that begin with a 32-byte name of sixteen 16-bit units. The typed tests run
 * the same name and copy checks on four record kinds, each filled through CopyFrom from bytes made
 * by RecordBytes. The plain tests at the end place known values at fixed offsets and read them
 * back through the zone, scan list and group list getters.
 */
#include "codeplug/named_records.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/codeplug/record_bytes.h"

namespace {

// The fixture holds nothing; it exists so that each TYPED_TEST is compiled once per type in Kinds,
// with that type as TypeParam.
template <class Record>
class NamedRecordTest : public ::testing::Test {};

using Kinds =
    ::testing::Types<CEmergencySystemRecord, CGroupListRecord, CNamed64Record, CScanListRecord>;
TYPED_TEST_SUITE(NamedRecordTest, Kinds);

// A record of the kind with the given name units and a pattern in every byte after the name.
template <class Record>
std::array<std::uint8_t, Record::kSize> RecordBytes(std::initializer_list<std::uint16_t> units) {
  // Bytes start at zero, so a name of fewer than sixteen units is ended by zero units. Give at
  // most sixteen units: a seventeenth would land at offset 32, in the pattern.
  std::array<std::uint8_t, Record::kSize> b{};
  // The pattern starts at 0xC0 for byte 32, so reading past a full name picks up visible junk. The
  // cast wraps it, giving 0 at byte 96.
  for (std::size_t i = 32; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(0xA0 + i);
  std::size_t at = 0;
  for (std::uint16_t u : units) {
    PutUnit(b, at, u);
    at += 2;
  }
  return b;
}

TYPED_TEST(NamedRecordTest, ExtractRecordNameReadsLowBytes) {
  struct Case {
    const char* what;
    // The backing arrays live as long as cases because the table is initialized directly as an
    // aggregate. Copying a Case into a longer-lived container would leave its list dangling.
    std::initializer_list<std::uint16_t> units;
    std::string text;
  };
  // Only low bytes count: 0x4E2D gives 0x2D, which is '-', and 0x0100 gives zero, which ends the
  // name at once.
  const Case cases[] = {
      {"plain", {'Z', 'o', 'n', 'e'}, "Zone"},
      {"all sixteen units",
       {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'},
       "0123456789abcdef"},
      {"first unit 0x0100 is empty", {0x0100, 'A'}, ""},
      {"0x00E9 and 0x4E2D", {0x00E9, 0x4E2D}, "\xE9-"},
      {"zero low byte in the middle", {'A', 'B', 0x0000, 'C', 'D'}, "AB"},
  };
  for (const Case& c : cases) {
    auto bytes = RecordBytes<TypeParam>(c.units);
    TypeParam r;
    r.CopyFrom(bytes.data());
    char out[17];
    // The fill makes a missing terminator visible; index 16 must be zero even after a short name.
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(ExtractRecordName(r, out), out);
    EXPECT_EQ(std::string(out), c.text) << c.what;
    EXPECT_EQ(out[16], '\0') << c.what;
  }
}

// The UTF-16 reading beside it: every unit up to the first zero unit, lone surrogates replaced.
TYPED_TEST(NamedRecordTest, ExtractRecordWNameKeepsEveryUnit) {
  struct Case {
    const char* what;
    std::initializer_list<std::uint16_t> units;
    std::u16string text;
  };
  // Here a zero low byte does not end the name; only a whole zero unit does. 0xD83D followed by
  // 0xDCFB is kept as U+1F4FB. In the run of two high surrogates, the first has no partner and is
  // replaced, while the second pairs up. A high surrogate in the sixteenth unit has no unit left
  // in the name to pair with.
  const Case cases[] = {
      {"plain", {'Z', 'o', 'n', 'e'}, u"Zone"},
      {"zero low byte first", {0x0100, 'A'}, u"\u0100A"},
      {"zero low byte in the middle", {'A', 0x4E00, 'B'}, u"A\u4E00B"},
      {"first zero unit ends it", {'A', 0x0000, 'B'}, u"A"},
      {"a surrogate pair", {'x', 0xD83D, 0xDCFB}, u"x\U0001F4FB"},
      {"a lone high surrogate", {0xD83D, 'B'}, u"\uFFFDB"},
      {"a lone low surrogate", {'A', 0xDCFB}, u"A\uFFFD"},
      {"two high surrogates, then a low one", {0xD83D, 0xD83D, 0xDCFB}, u"\uFFFD\U0001F4FB"},
      {"all sixteen units, the last a high surrogate",
       {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 0xD83D},
       u"0123456789abcde\uFFFD"},
  };
  for (const Case& c : cases) {
    auto bytes = RecordBytes<TypeParam>(c.units);
    TypeParam r;
    r.CopyFrom(bytes.data());
    char16_t out[17];
    // Each replacement is one unit for one unit, so sixteen units plus the terminator fill the
    // buffer exactly.
    std::fill(std::begin(out), std::end(out), u'x');
    EXPECT_EQ(ExtractRecordWName(r, out), out);
    EXPECT_EQ(std::u16string(out), c.text) << c.what;
  }
}

// Compares the whole record, name included, so the copy must be byte for byte with no conversion
// on the way in.
TYPED_TEST(NamedRecordTest, CopyKeepsTheBytesAfterTheName) {
  auto bytes = RecordBytes<TypeParam>({'N'});
  TypeParam r;
  r.CopyFrom(bytes.data());
  EXPECT_EQ(std::memcmp(r.Data(), bytes.data(), TypeParam::kSize), 0);
}

// A record that was never filled reads as an empty name, not as leftover memory.
TYPED_TEST(NamedRecordTest, EveryByteIsZeroBeforeTheCopy) {
  TypeParam r;
  const std::array<std::uint8_t, TypeParam::kSize> zero{};
  EXPECT_EQ(std::memcmp(r.Data(), zero.data(), TypeParam::kSize), 0);
  char out[17];
  EXPECT_STREQ(ExtractRecordName(r, out), "");
}

int ZoneSlot(const std::uint8_t* b, int slot) {
  CNamed64Record r;
  r.CopyFrom(b);
  return r.GetChannelIndex(slot);
}
// Returns the whole record, since the scan cases below call four different getters on it.
CScanListRecord Scan(const std::uint8_t* b) {
  CScanListRecord r;
  r.CopyFrom(b);
  return r;
}
int GroupSlot(const std::uint8_t* b, int slot) {
  CGroupListRecord r;
  r.CopyFrom(b);
  return r.GetContactIndex(slot);
}

// The member fields after the name, each a little-endian 16-bit value at its own offset.
TEST(NamedRecordMembers, FieldsReadTheirOwnBytes) {
  struct Case {
    const char* what;
    std::size_t offset;  // of the field in the record
    // A plain function pointer is enough because the lambdas capture nothing.
    int (*read)(const std::uint8_t* bytes);
  };
  // Slots are two bytes apart, and the first and last of each list are checked: zone slot 15 is at
  // 32 + 2 * 15 = 62, group slot 31 at 32 + 2 * 31 = 94. Scan slots start at 42, after the
  // priority and designated channels, so slot 30 is at 102.
  const Case cases[] = {
      {"zone slot 0", 32, [](const std::uint8_t* b) { return ZoneSlot(b, 0); }},
      {"zone slot 15", 62, [](const std::uint8_t* b) { return ZoneSlot(b, 15); }},
      {"scan priority 1", 32, [](const std::uint8_t* b) { return Scan(b).GetPriorityChannel1(); }},
      {"scan priority 2", 34, [](const std::uint8_t* b) { return Scan(b).GetPriorityChannel2(); }},
      {"scan designated", 36,
       [](const std::uint8_t* b) { return Scan(b).GetTxDesignatedChannel(); }},
      {"scan slot 0", 42, [](const std::uint8_t* b) { return Scan(b).GetChannelIndex(0); }},
      {"scan slot 30", 102, [](const std::uint8_t* b) { return Scan(b).GetChannelIndex(30); }},
      {"group slot 0", 32, [](const std::uint8_t* b) { return GroupSlot(b, 0); }},
      {"group slot 31", 94, [](const std::uint8_t* b) { return GroupSlot(b, 31); }},
  };
  for (const Case& c : cases) {
    // 0x1234 in the field; its neighbours hold other values that must not leak in.
    std::array<std::uint8_t, 104> bytes{};
    for (std::size_t i = 32; i < bytes.size(); ++i) bytes[i] = 0xEE;
    // The two bytes differ, so reading them in the wrong order would give 0x3412.
    bytes[c.offset] = 0x34;
    bytes[c.offset + 1] = 0x12;
    EXPECT_EQ(c.read(bytes.data()), 0x1234) << c.what;
    // The top value must come back as 65535; a getter that went through a signed 16-bit type would
    // return -1.
    bytes[c.offset] = 0xFF;
    bytes[c.offset + 1] = 0xFF;
    EXPECT_EQ(c.read(bytes.data()), 0xFFFF) << c.what;
  }
}

}  // namespace

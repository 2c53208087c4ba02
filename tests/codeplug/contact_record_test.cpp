/*
 * Decodes hand-made contact records and checks the 24-bit id, the type byte, the end marker and
 * both forms of the name. Each test fills a byte array, passes it through Decode, which copies it
 * into a CContactRecord, and compares the getters with literals.
 */
#include "codeplug/contact_record.h"

#include <array>
#include <cstring>

#include <gtest/gtest.h>

#include "tests/codeplug/record_bytes.h"

namespace {

using Bytes = std::array<std::uint8_t, CContactRecord::kSize>;

CContactRecord Decode(const Bytes& bytes) {
  CContactRecord r;
  r.CopyFrom(bytes.data());
  return r;
}

TEST(ContactRecord, FreshObjectIsAnEndMarkerWithAllOnesIdAndNoName) {
  CContactRecord r;
  char name[17];
  std::memset(name, 'x', sizeof name);
  EXPECT_TRUE(r.IsEndMarker());
  EXPECT_EQ(r.GetTypeByte(), 0xC0);
  EXPECT_EQ(r.GetCallId(), 16777215u);
  EXPECT_EQ(r.GetName(name), name);
  EXPECT_STREQ(name, "");
}

// Byte 0 is the lowest: 40 E2 01 is 0x01E240, or 123456. The last case sets the top bit of byte 2,
// which must not be taken as a sign.
TEST(ContactRecord, CallIdIsLittleEndian24Bit) {
  struct Case {
    std::uint8_t b0, b1, b2;
    std::uint32_t id;
  };
  for (const Case& c : {Case{0x40, 0xE2, 0x01, 123456}, Case{0xFF, 0xFF, 0xFF, 16777215},
                        Case{0x01, 0x00, 0x00, 1}, Case{0x00, 0x00, 0x80, 0x800000}}) {
    Bytes b{};
    b[0] = c.b0;
    b[1] = c.b1;
    b[2] = c.b2;
    b[3] = 0xC1;
    EXPECT_EQ(Decode(b).GetCallId(), c.id);
  }
}

// The type byte alone decides. The names here are empty, and yet 0xC1 does not end the table,
// unlike a channel, where an empty name does.
TEST(ContactRecord, OnlyTypeC0EndsTheTable) {
  struct Case {
    std::uint8_t type;
    bool end;
  };
  for (const Case& c : {Case{0xC0, true}, Case{0xE0, false}, Case{0x00, false}, Case{0xC1, false},
                        Case{0x40, false}, Case{0x80, false}}) {
    Bytes b{};
    b[3] = c.type;
    CContactRecord r = Decode(b);
    EXPECT_EQ(r.IsEndMarker(), c.end) << std::hex << int(c.type);
    EXPECT_EQ(r.GetTypeByte(), c.type);
  }
}

TEST(ContactRecord, NameIsTheLowBytesOfItsUnits) {
  struct Case {
    const char* what;
    // Units not listed in a case are 0, which pads the short names.
    std::array<std::uint16_t, 16> units;
    std::string text;
  };
  const Case cases[] = {
      {"short name, zero padded", {'C', 'l', 'u', 'b'}, "Club"},
      {"all sixteen units",
       {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'},
       "ABCDEFGHIJKLMNOP"},
      {"unit 0x0100 ends the text", {'A', 'B', 0x0100, 'C'}, "AB"},
      {"high bytes dropped", {0x00E9, 0x4E2D, 'x'}, "\xE9-x"},
  };
  for (const Case& c : cases) {
    Bytes b{};
    b[3] = 0xC1;
    // Sixteen two-byte units follow the four bytes of id and type.
    for (std::size_t i = 0; i < 16; ++i) PutUnit(b, 4 + 2 * i, c.units[i]);
    char name[17];
    std::memset(name, 'x', sizeof name);
    Decode(b).GetName(name);
    EXPECT_EQ(std::string(name), c.text) << c.what;
    // The last place of the buffer holds a terminator for short names too, not just for those of
    // sixteen characters.
    EXPECT_EQ(name[16], '\0') << c.what;
  }
}

TEST(ContactRecord, WideNameKeepsTheTrueCharacters) {
  Bytes b{};
  b[3] = 0xC1;
  // The first unit, U+0100, would end the narrow name at once; the wide name must go on past it.
  const std::u16string text = u"\u0100\u041A\u043B\u20AC";
  for (std::size_t i = 0; i < text.size(); ++i) PutUnit(b, 4 + 2 * i, text[i]);
  char16_t name[17];
  EXPECT_EQ(std::u16string(Decode(b).GetWName(name)), text);
}

TEST(ContactRecord, CopyKeepsEveryByte) {
  Bytes b;
  // Neighbouring bytes differ: the first four are 5A 5B 58 59, so the id reads 0x585B5A and the
  // type 0x59.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(0x5A ^ i);
  CContactRecord r = Decode(b);
  b.fill(0);  // the record holds a copy, not a pointer into the source
  EXPECT_EQ(r.GetCallId(), 0x585B5Au);
  EXPECT_EQ(r.GetTypeByte(), 0x59);
}

}  // namespace

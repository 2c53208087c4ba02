/*
 * Builds raw channel records in memory and checks what CChannelRecord decodes from them, without a
 * file or a codeplug. Settings makes a minimal record from its first five bytes, tests patch
 * further bytes where needed, and Decode copies the result into a record whose getters are then
 * compared. The static helpers for BCD frequencies, digits and tones are tested directly on
 * numbers. Expected values are literals, so these tests fix the record layout independently of the
 * builder.
 */
#include "codeplug/channel_record.h"

#include <array>
#include <clocale>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/codeplug/record_bytes.h"

namespace {

using Bytes = std::array<std::uint8_t, CChannelRecord::kSize>;

// A valid analog channel named "Ch" with the given settings bytes 0-4.
Bytes Settings(std::uint8_t b0, std::uint8_t b1 = 0, std::uint8_t b2 = 0, std::uint8_t b3 = 0,
               std::uint8_t b4 = 0) {
  // Starts zeroed, so bytes a test does not set read as 0.
  Bytes b{};
  b[0] = b0;
  b[1] = b1;
  b[2] = b2;
  b[3] = b3;
  b[4] = b4;
  // The name begins at byte 32. Without it the first unit would be 0 and the record would count as
  // an end marker.
  PutUnits(b, 32, "Ch");
  return b;
}

// Many callers pass a temporary array that is gone before the getters run, so the record must own
// a copy of the bytes.
CChannelRecord Decode(const Bytes& bytes) {
  CChannelRecord r;
  r.CopyFrom(bytes.data());
  return r;
}

// The word holds eight BCD digits with the point after the third. A digit above 9 counts as 0 and
// keeps its place: 0x1A2B3C4D reads as 10203040 and gives 102.0304, and 0xFFFFFFFF gives 0.
TEST(ChannelRecord, DecodeBcdFrequency) {
  struct Case {
    std::uint32_t word;
    double mhz;
  };
  for (const Case& c :
       {Case{0x44512500, 445.125}, Case{0x14652000, 146.52}, Case{0x04351250, 43.5125},
        Case{0x4451250A, 445.125}, Case{0xFFFFFFFF, 0.0}, Case{0x00000000, 0.0},
        Case{0x99999999, 999.99999}, Case{0x1A2B3C4D, 102.0304}}) {
    EXPECT_DOUBLE_EQ(CChannelRecord::DecodeBcdFrequency(c.word), c.mhz) << std::hex << c.word;
  }
}

// The window sets the user's locale; a decimal comma there must not change the decoding.
TEST(ChannelRecord, DecodeBcdFrequencyIgnoresADecimalCommaLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because later setlocale calls may overwrite the string behind the returned
  // pointer.
  std::string saved = previous != nullptr ? previous : "C";
  bool comma = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
    // A locale can be installed and still use a point, so the separator is checked as well.
    if (std::setlocale(LC_NUMERIC, name) != nullptr && *std::localeconv()->decimal_point == ',') {
      comma = true;
      break;
    }
  }
  // The result is taken while the comma locale is active, and the old locale is restored before
  // the skip or the check, either of which may end the test.
  double mhz = CChannelRecord::DecodeBcdFrequency(0x44512500);
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_DOUBLE_EQ(mhz, 445.125);
}

TEST(ChannelRecord, BcdDigit) {
  for (unsigned n = 0; n < 16; ++n) {
    EXPECT_EQ(CChannelRecord::BcdDigit(n), n <= 9 ? static_cast<char>('0' + n) : '0') << n;
  }
}

// The top two bits choose the kind: 00 is a tone in tenths, 10 is a D code ending in N, and 11 one
// ending in I. For D codes the next two bits are ignored, so 0x8754 and 0xB754 both give "D754N".
// Digits above 9 become 0, as in 0x0A5F, which gives "005.0".
TEST(ChannelRecord, FormatTone) {
  struct Case {
    unsigned code;
    const char* text;
  };
  for (const Case& c :
       {Case{0x0885, "088.5"}, Case{0x1318, "131.8"}, Case{0x0670, "067.0"}, Case{0x8023, "D023N"},
        Case{0xC023, "D023I"}, Case{0x8754, "D754N"}, Case{0xB754, "D754N"}, Case{0xC754, "D754I"},
        Case{0xF754, "D754I"}, Case{0x0A5F, "005.0"}}) {
    // Five characters and the terminator, which is the length of both forms.
    char out[6];
    EXPECT_EQ(CChannelRecord::FormatTone(out, c.code), out);
    EXPECT_STREQ(out, c.text) << std::hex << c.code;
  }
}

// 0x4885 has top bits 01, which is neither form. The buffer stays as it was, so callers must give
// it a valid content first.
TEST(ChannelRecord, FormatToneWritesNothingForKind01) {
  char out[6] = "keep";
  EXPECT_EQ(CChannelRecord::FormatTone(out, 0x4885), out);
  EXPECT_STREQ(out, "keep");
}

// The low two bits are the mode, and just the value 2 is digital; 3 is not, so testing bit 1 alone
// would be wrong. Bit 3 is wide band and bit 5 tight squelch. 0x62 is 0110 0010: digital, tight,
// and with bit 6 set to no effect.
TEST(ChannelRecord, ModeAndByte0Flags) {
  struct Case {
    std::uint8_t b0;
    bool digital;
    int wide, autoScan, tight, lone;
  };
  for (const Case& c :
       {Case{0x0A, true, 1, 0, 0, 0}, Case{0x01, false, 0, 0, 0, 0}, Case{0x03, false, 0, 0, 0, 0},
        Case{0x62, true, 0, 0, 1, 0}, Case{0x00, false, 0, 0, 0, 0}, Case{0x91, false, 0, 1, 0, 1},
        Case{0xBE, true, 1, 1, 1, 1}}) {
    CChannelRecord r = Decode(Settings(c.b0));
    EXPECT_EQ(r.IsDigital(), c.digital) << std::hex << int(c.b0);
    EXPECT_EQ(r.IsWideBand(), c.wide) << std::hex << int(c.b0);
    EXPECT_EQ(r.IsAutoScanStart(), c.autoScan) << std::hex << int(c.b0);
    EXPECT_EQ(r.IsTightSquelch(), c.tight) << std::hex << int(c.b0);
    EXPECT_EQ(r.IsLoneWorker(), c.lone) << std::hex << int(c.b0);
  }
}

// From the low end: talk-around, receive-only, two bits of time slot and four of colour code. 0x28
// is 0010 1000, so the slot is 2 and the colour code 2.
TEST(ChannelRecord, Byte1Fields) {
  struct Case {
    std::uint8_t b1;
    int talkAround, rxOnly, slot, colorCode;
  };
  for (const Case& c : {Case{0x15, 1, 0, 1, 1}, Case{0x02, 0, 1, 0, 0}, Case{0xFF, 1, 1, 3, 15},
                        Case{0x28, 0, 0, 2, 2}}) {
    CChannelRecord r = Decode(Settings(0x02, c.b1));
    EXPECT_EQ(r.IsTalkAround(), c.talkAround) << std::hex << int(c.b1);
    EXPECT_EQ(r.IsRxOnly(), c.rxOnly) << std::hex << int(c.b1);
    EXPECT_EQ(r.GetTimeSlot(), c.slot) << std::hex << int(c.b1);
    EXPECT_EQ(r.GetColorCode(), c.colorCode) << std::hex << int(c.b1);
  }
}

// 0x3F with 0xF4 sets the bits around the fields, and the getters must still give 0.
TEST(ChannelRecord, Bytes2And3Fields) {
  struct Case {
    std::uint8_t b2, b3;
    int privateConfirmed, dataConfirmed, rxRef, emergencyAck;
  };
  for (const Case& c : {Case{0x40, 0x01, 1, 0, 1, 0}, Case{0x80, 0x0A, 0, 1, 2, 1},
                        Case{0x3F, 0xF4, 0, 0, 0, 0}, Case{0xFF, 0xFF, 1, 1, 3, 1}}) {
    CChannelRecord r = Decode(Settings(0x02, 0, c.b2, c.b3));
    EXPECT_EQ(r.IsPrivateCallConfirmed(), c.privateConfirmed) << std::hex << int(c.b2);
    EXPECT_EQ(r.IsDataCallConfirmed(), c.dataConfirmed) << std::hex << int(c.b2);
    EXPECT_EQ(r.GetRxRefFrequency(), c.rxRef) << std::hex << int(c.b3);
    EXPECT_EQ(r.IsEmergencyAlarmAck(), c.emergencyAck) << std::hex << int(c.b3);
  }
}

// The top two bits are the admit criteria and the low two the transmit reference: 0x97 is 1001
// 0111, giving 2 and 3. The tail option is a single bit, read as 120 when set and 180 when clear.
TEST(ChannelRecord, Byte4Fields) {
  struct Case {
    std::uint8_t b4;
    int admit, high, tail, vox, reverse, txRef;
  };
  for (const Case& c : {Case{0x68, 1, 1, 120, 0, 0, 0}, Case{0x00, 0, 0, 180, 0, 0, 0},
                        Case{0x97, 2, 0, 180, 1, 1, 3}, Case{0xFF, 3, 1, 120, 1, 1, 3}}) {
    CChannelRecord r = Decode(Settings(0x01, 0, 0, 0, c.b4));
    EXPECT_EQ(r.GetAdmitCriteria(), c.admit) << std::hex << int(c.b4);
    EXPECT_EQ(r.IsHighPower(), c.high) << std::hex << int(c.b4);
    EXPECT_EQ(r.GetTailRevertOption(), c.tail) << std::hex << int(c.b4);
    EXPECT_EQ(r.IsVox(), c.vox) << std::hex << int(c.b4);
    EXPECT_EQ(r.IsReverseBurst(), c.reverse) << std::hex << int(c.b4);
    EXPECT_EQ(r.GetTxRefFrequency(), c.txRef) << std::hex << int(c.b4);
  }
}

// A byte past the last step wraps instead of being refused: 255 is 6 * 38 + 27, so it gives step
// 27.
TEST(ChannelRecord, TimeoutStepWrapsModulo38) {
  struct Case {
    std::uint8_t byte;
    int step;
  };
  for (const Case& c : {Case{0, 0}, Case{4, 4}, Case{37, 37}, Case{38, 0}, Case{39, 1}, Case{42, 4},
                        Case{255, 27}}) {
    Bytes b = Settings(0x01);
    b[8] = c.byte;
    EXPECT_EQ(Decode(b).GetTimeoutIndex(), c.step) << int(c.byte);
  }
}

TEST(ChannelRecord, WordsAndIndexes) {
  Bytes b = Settings(0x02);
  b[5] = 0xEE;  // not read
  // The contact index is stored low byte first, so 34 12 reads as 0x1234.
  b[6] = 0x34;
  b[7] = 0x12;
  b[9] = 200;
  b[10] = 3;
  b[11] = 250;
  b[12] = 255;
  // The low half of the frequency word comes first: 0x2500 and then 0x4451 make 0x44512500.
  PutUnit(b, 16, 0x2500);  // receive 445.12500
  PutUnit(b, 18, 0x4451);
  PutUnit(b, 20, 0x2000);  // transmit 146.52000
  PutUnit(b, 22, 0x1465);
  PutUnit(b, 24, 0x0885);
  PutUnit(b, 26, 0xC023);
  CChannelRecord r = Decode(b);
  EXPECT_EQ(r.GetContactIndex(), 0x1234);
  EXPECT_EQ(r.GetRekeyTime(), 200);
  EXPECT_EQ(r.GetEmergencySystemIndex(), 3);
  EXPECT_EQ(r.GetScanListIndex(), 250);
  EXPECT_EQ(r.GetGroupListIndex(), 255);
  EXPECT_DOUBLE_EQ(r.GetRxFrequency(), 445.125);
  EXPECT_DOUBLE_EQ(r.GetTxFrequency(), 146.52);
  EXPECT_EQ(r.GetRxTone(), 0x0885);
  EXPECT_EQ(r.GetTxTone(), 0xC023);
}

// Either sign ends the table: byte 0 equal to 0xFF, or a first name unit of 0. The whole 16-bit
// unit counts, so 0x0100 does not end it although its low byte is 0.
TEST(ChannelRecord, EndMarker) {
  struct Case {
    const char* what;
    std::uint8_t b0;
    std::uint16_t firstUnit;
    bool end;
  };
  for (const Case& c :
       {Case{"byte 0 is 0xFF, name set", 0xFF, 'A', true},
        Case{"valid byte 0, empty name", 0x01, 0x0000, true},
        Case{"digital, empty name", 0x02, 0x0000, true},
        Case{"first unit 0x0100 is not empty", 0x01, 0x0100, false},
        Case{"valid channel", 0x02, 'A', false}, Case{"byte 0 is 0xFE", 0xFE, 'A', false}}) {
    Bytes b{};
    b[0] = c.b0;
    PutUnit(b, 32, c.firstUnit);
    EXPECT_EQ(Decode(b).IsEndMarker(), c.end) << c.what;
  }
}

TEST(ChannelRecord, Name) {
  Bytes b = Settings(0x01);
  PutUnits(b, 32, "Sixteen chars ok");
  char name[17];
  // Filled with x so that a missing terminator shows up as extra text.
  std::memset(name, 'x', sizeof name);
  EXPECT_EQ(Decode(b).GetName(name), name);
  EXPECT_STREQ(name, "Sixteen chars ok");

  // Unit 3 is the "t" of "Sixteen". The narrow name now stops there, while the wide name below
  // keeps that unit and what follows it.
  PutUnit(b, 32 + 2 * 3, 0x0100);  // low byte zero ends the text
  PutUnit(b, 32, 0x41E9);          // high byte dropped, not converted
  Decode(b).GetName(name);
  EXPECT_STREQ(name, "\xE9ix");

  char16_t wide[17];
  EXPECT_EQ(std::u16string(Decode(b).GetWName(wide)), u"\u41E9ix\u0100een chars ok");
}

// A record that was not filled must read as an end marker, with no name and no frequency. Its
// tones are 0xFFFF, the word that "none" stands for in a description.
TEST(ChannelRecord, FreshObject) {
  CChannelRecord r;
  char name[17];
  EXPECT_TRUE(r.IsEndMarker());
  EXPECT_DOUBLE_EQ(r.GetRxFrequency(), 0.0);
  EXPECT_DOUBLE_EQ(r.GetTxFrequency(), 0.0);
  EXPECT_EQ(r.GetRxTone(), 0xFFFF);
  EXPECT_EQ(r.GetTxTone(), 0xFFFF);
  EXPECT_STREQ(r.GetName(name), "");
}

}  // namespace

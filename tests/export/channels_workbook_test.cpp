// The channels workbook as xlrd reads it back: sheets, headers, every cell of every row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/export/export_fixture.h"

namespace {

using Row = std::vector<std::string>;

// The order fixes the indices used in the tests: sheets[0] is analog, sheets[1] digital and
// sheets[2] the credits.
const std::vector<std::string> kSheetNames = {"Analog Channel", "Digital Channel", "Credits 2015"};

// 28 columns, numbered 0 to 27. The keys of ChannelCase::cells count along this row, so 13 is the
// RX Group List and 27 Data Call Confirmed; a heading inserted in the middle shifts every key
// after it.
const Row kDigitalHeader = {"No",
                            "Channel Alias",
                            "Digital Id",
                            "Color Code",
                            "Time Slot",
                            "Scan List",
                            "Auto Scan Start",
                            "Rx Only",
                            "Talk Around",
                            "Lone Worker",
                            "VOX",
                            "Receive Frequency",
                            "RX Ref Frequency",
                            "RX Group List",
                            "Emergency Alarm Indication",
                            "Emergency Alarm Ack",
                            "Emergency Call Indication",
                            "Transmit Frequency",
                            "TX Ref Frequency",
                            "TX Contact",
                            "Emergency System",
                            "Power Level",
                            "TX Admit",
                            "TX Time-out Time[s]",
                            "TOT Re-key Time[s]",
                            "TOT Pre-Alert Time[s]",
                            "Private Call Confirmed",
                            "Data Call Confirmed"};

// 31 columns, numbered 0 to 30. "CTCSS/CDCSS" stands here twice, at 15 for the receive tone and at
// 22 for the transmit tone, so a cell has to be addressed by index and not by heading.
const Row kAnalogHeader = {"No",
                           "Channel Alias",
                           "Squelch Level",
                           "Channel Band [KHz]",
                           "Personality List",
                           "Scan List",
                           "Auto Scan Start",
                           "Rx Only",
                           "Talk Around",
                           "Lone Worker",
                           "VOX",
                           "Scrambler",
                           "Emp De-emp",
                           "Receive Frequency",
                           "RX CTCSS/CDCSS Type",
                           "CTCSS/CDCSS",
                           "Rx Ref Frequency",
                           "Rx Squelch Mode",
                           "Monitor Squelch Mode",
                           "Channel Switch Squelch Mode",
                           "Transmit Frequency",
                           "TX CTCSS/CDCSS Type",
                           "CTCSS/CDCSS",
                           "TX Ref Frequency",
                           "Power Level",
                           "Tx Admit",
                           "Reverse Burst/Turn off code",
                           "TX Time-out Time[s]",
                           "TOT Re-Key Time[s]",
                           "TOT Pre-Alert Time[s]",
                           "CTCSS Tail Revert Option"};

// A digital channel with every setting off or zero, and its row without the number and name.
rdt::Channel DigitalChannel(const std::string& name) {
  rdt::Channel c;
  c.name = name;
  // 2 is the mode that sends a channel to the digital sheet.
  c.mode = 2;
  return c;
}
// Entry 0 belongs to column 2, so entry k is column k + 2. Colour code, slot and both frequencies
// come from the initial values of rdt::Channel; changing those there changes this row. No case
// alters columns 2, 14, 16 and 25, which therefore read the same for every digital channel tested.
const Row kDigitalDefaults = {
    "1",          "1",   "Slot 1", "None",     "Off", "Off", "Off",        "Off", "Off",
    "445.125000", "Low", "None",   "Off",      "Off", "Off", "445.125000", "Low", "None",
    "None",       "Low", "Always", "Infinite", "0",   "0",   "Off",        "Off"};

rdt::Channel AnalogChannel(const std::string& name) {
  rdt::Channel c;
  c.name = name;
  c.mode = 1;
  return c;
}
// Also starts at column 2. Cells are compared letter for letter, including case: an unset receive
// tone type reads "NONE" in column 14, while the transmit type in column 21 reads "None".
const Row kAnalogDefaults = {"Normal",
                             "12.5",
                             "Personality 1",
                             "None",
                             "Off",
                             "Off",
                             "Off",
                             "Off",
                             "Off",
                             "Off",
                             "Off",
                             "445.125000",
                             "NONE",
                             "NONE",
                             "Low",
                             "CTCSS/DCS and Audio",
                             "Carrier",
                             "RX Squelch Mode",
                             "445.125000",
                             "None",
                             "NONE",
                             "Low",
                             "Low",
                             "Aways Allow",
                             "Off",
                             "Infinite",
                             "0",
                             "0",
                             "180"};

// One channel setting and the cells it changes (column -> expected cell).
struct ChannelCase {
  const char* what;
  // Runs after name and mode are set, so it can override the mode as well.
  std::function<void(rdt::Channel&)> change;
  // Keys are zero-based columns of the full row, number and name included. An empty map is a check
  // too: the change must leave the row at its defaults.
  std::map<int, std::string> cells;
};

// Puts number and name in front of the defaults, then overwrites single cells. With {{3, "15"}} a
// digital row becomes number, name, "1", "15", "Slot 1" and so on. row[col] is not range-checked,
// so a key has to stay below 28 for digital and 31 for analog rows.
Row ExpectedRow(int number, const std::string& name, const Row& defaults,
                const std::map<int, std::string>& cells) {
  Row row = {std::to_string(number), name};
  row.insert(row.end(), defaults.begin(), defaults.end());
  for (const auto& [col, text] : cells) row[col] = text;
  return row;
}

// Builds one codeplug holding a channel per case (all of one kind), exports it and checks every
// row of the sheet against its case.
void CheckCases(const std::vector<ChannelCase>& cases, bool digital, rdt::Description d) {
  // Case i becomes channel i and is expected in row i + 1. This holds only if d arrives without
  // channels and each case stays of the kind given by digital. Since d is a copy, the caller's
  // description does not grow.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string name = "Case " + std::to_string(i);
    rdt::Channel c = digital ? DigitalChannel(name) : AnalogChannel(name);
    cases[i].change(c);
    d.channels.push_back(c);
  }
  ScratchFolder folder;
  const ExportResult result = ExportChannelsOf(d, folder);
  ASSERT_TRUE(result.saved);
  ASSERT_TRUE(result.book.ok);
  ASSERT_EQ(result.book.SheetNames(), kSheetNames);
  const DumpedSheet& sheet = result.book.sheets[digital ? 1 : 0];
  const DumpedSheet& other = result.book.sheets[digital ? 0 : 1];
  EXPECT_EQ(sheet.rows, static_cast<int>(cases.size()) + 1);
  EXPECT_EQ(sheet.Row(0), digital ? kDigitalHeader : kAnalogHeader);
  // Only the header may be here; a channel sorted into the wrong sheet would add a row.
  EXPECT_EQ(other.rows, 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Row expected = ExpectedRow(static_cast<int>(i) + 1, "Case " + std::to_string(i),
                                     digital ? kDigitalDefaults : kAnalogDefaults, cases[i].cells);
    // EXPECT lets the remaining rows be compared after a mismatch, and the label tells which
    // setting failed.
    EXPECT_EQ(sheet.Row(static_cast<int>(i) + 1), expected) << cases[i].what;
  }
}

// Lists for the references of digital channels.
rdt::Description ReferencedLists() {
  // The lists differ in length: three contacts, two scan lists, three group lists, one emergency
  // system. The second contact has an empty name but type 0xC2, so it keeps its place and the
  // third is still reached. "SIXTEEN CHARS 16" fills a name of 16 characters exactly.
  rdt::Description d;
  d.contacts = {{1001, 0xC1, "First Contact"}, {1002, 0xC2, ""}, {1003, 0xC1, "SIXTEEN CHARS 16"}};
  d.scanLists = {"Scan A", "Scan B"};
  d.groupLists = {"Groups A", "Groups B", "Groups C"};
  d.emergencySystems = {"Alarm A"};
  return d;
}

// The time-out byte is taken modulo 38 and counts steps of 15 seconds, step 0 being "Infinite". So
// 37 gives 555, 38 wraps to 0, 42 becomes step 4 or 60, and 255 leaves 27 after 6 * 38 = 228,
// which is 405. These cells are expected with a leading "#", which the analog sheet's time-out
// cells do not have.
TEST(ChannelsWorkbook, DigitalSettingsBecomeTheirWords) {
  // A frequency is eight decimal digits, one per nibble, with the point after the third:
  // 0x14652000 is 146.52000, printed with six decimals. A leading zero is dropped, so 0x04351250
  // reads 43.512500. A nibble above 9 counts as 0, which makes 0x4451250A read 445.125000 and
  // 0xFFFFFFFF read 0.000000.
  const std::vector<ChannelCase> cases = {
      {"all off", [](rdt::Channel&) {}, {}},
      {"flags on",
       [](rdt::Channel& c) {
         // All flags go on in one channel, so each key in the map below ties one flag to its
         // column; a flag written to a neighbouring column shows up as two wrong cells.
         c.autoScan = c.rxOnly = c.talkAround = c.loneWorker = c.vox = true;
         c.emergencyAck = c.privateCallConfirmed = c.dataCallConfirmed = c.highPower = true;
       },
       {{6, "On"},
        {7, "On"},
        {8, "On"},
        {9, "On"},
        {10, "On"},
        {15, "On"},
        {21, "High"},
        {26, "On"},
        {27, "On"}}},
      {"colour code 15, slot 2",
       [](rdt::Channel& c) { c.colorCode = 15, c.timeSlot = 2; },
       {{3, "15"}, {4, "Slot 2"}}},
      {"colour code 0, slot 0",
       [](rdt::Channel& c) { c.colorCode = 0, c.timeSlot = 0; },
       {{3, "0"}, {4, "Slot 0"}}},
      {"slot 3 as stored", [](rdt::Channel& c) { c.timeSlot = 3; }, {{4, "Slot 3"}}},
      {"levels 1 and 2",
       [](rdt::Channel& c) { c.rxRef = 1, c.txRef = 2; },
       {{12, "Medium"}, {18, "High"}}},
      {"level 3 reads High",
       [](rdt::Channel& c) { c.rxRef = 3, c.txRef = 3; },
       {{12, "High"}, {18, "High"}}},
      {"admit 1", [](rdt::Channel& c) { c.admit = 1; }, {{22, "Channel Free"}}},
      {"admit 2", [](rdt::Channel& c) { c.admit = 2; }, {{22, "Correct PL"}}},
      {"admit 3", [](rdt::Channel& c) { c.admit = 3; }, {{22, "Color Code Free"}}},
      {"time-out 4", [](rdt::Channel& c) { c.timeoutByte = 4; }, {{23, "#60"}}},
      {"time-out 38 wraps to 0", [](rdt::Channel& c) { c.timeoutByte = 38; }, {{23, "Infinite"}}},
      {"time-out 255 is step 27", [](rdt::Channel& c) { c.timeoutByte = 255; }, {{23, "#405"}}},
      {"time-out 37", [](rdt::Channel& c) { c.timeoutByte = 37; }, {{23, "#555"}}},
      {"time-out 42 is step 4", [](rdt::Channel& c) { c.timeoutByte = 42; }, {{23, "#60"}}},
      {"re-key 255", [](rdt::Channel& c) { c.rekey = 255; }, {{24, "255"}}},
      {"frequencies",
       [](rdt::Channel& c) { c.rxFrequency = 0x14652000, c.txFrequency = 0xFFFFFFFF; },
       {{11, "146.520000"}, {17, "0.000000"}}},
      {"leading zero and nibble above 9",
       [](rdt::Channel& c) { c.rxFrequency = 0x04351250, c.txFrequency = 0x4451250A; },
       {{11, "43.512500"}, {17, "445.125000"}}},
      {"tail revert and tones do not show",
       [](rdt::Channel& c) {
         // The digital sheet has no columns for these settings, so the row must equal the
         // defaults.
         c.tailRevert120 = c.reverseBurst = true;
         c.rxTone = 0x0885;
       },
       {}},
  };
  CheckCases(cases, true, ReferencedLists());
}

// References count from 1: contact 1 is the first record and contact 3 the last of three. An index
// beyond its list gives "None", the same text as an unset reference, whereas a contact that exists
// but has an empty name gives an empty cell.
TEST(ChannelsWorkbook, DigitalReferencesNameTheRecordOrNone) {
  // The order matters at the end: the last channel refers to contact 1 right after channels
  // pointing to 65535 and 300, so a lookup that remembers its position between rows has to find
  // its way back.
  const std::vector<ChannelCase> cases = {
      {"first of each list",
       [](rdt::Channel& c) { c.contactIndex = 1, c.scanIndex = 1, c.groupIndex = 1; },
       {{5, "Scan A"}, {13, "Groups A"}, {19, "First Contact"}}},
      {"emergency 1", [](rdt::Channel& c) { c.emergencyIndex = 1; }, {{20, "Alarm A"}}},
      {"last of each list",
       [](rdt::Channel& c) { c.contactIndex = 3, c.scanIndex = 2, c.groupIndex = 3; },
       {{5, "Scan B"}, {13, "Groups C"}, {19, "SIXTEEN CHARS 16"}}},
      {"contact with an empty name", [](rdt::Channel& c) { c.contactIndex = 2; }, {{19, ""}}},
      {"one past the end of each list",
       [](rdt::Channel& c) {
         // Each index is one more than its list holds: 3 contacts, 2 scan lists, 3 group lists and
         // 1 emergency system. An off-by-one in the bounds check would show here first.
         c.contactIndex = 4, c.scanIndex = 3, c.groupIndex = 4, c.emergencyIndex = 2;
       },
       {}},
      {"far past the end",
       [](rdt::Channel& c) {
         c.contactIndex = 65535, c.scanIndex = 255, c.groupIndex = 255, c.emergencyIndex = 255;
       },
       {}},
      {"contact 300 of 3", [](rdt::Channel& c) { c.contactIndex = 300; }, {}},
      {"back to the first after a jump",
       [](rdt::Channel& c) { c.contactIndex = 1; },
       {{19, "First Contact"}}},
  };
  CheckCases(cases, true, ReferencedLists());
}

// The top two bits of a tone word choose its kind: 00 is CTCSS, 10 normal DCS, 11 inverted DCS.
// The digits follow in the nibbles below: 0x0885 reads "088.5" with the last digit as tenths, and
// 0xC023 reads "D023I". Bits 12 and 13 do not count for DCS, so 0xB754 gives "D754N" just as
// 0x8754 does.
TEST(ChannelsWorkbook, AnalogSettingsBecomeTheirWords) {
  // Kind 01 is typed as CTCSS but has no tone text, hence "NONE" beside it. The last case puts
  // such a word after a valid receive tone in the same row: column 22 must not repeat the "088.5"
  // written to column 15.
  const std::vector<ChannelCase> cases = {
      {"all off", [](rdt::Channel&) {}, {}},
      {"tight, wide",
       [](rdt::Channel& c) { c.tightSquelch = c.wide = true; },
       {{2, "Tight"}, {3, "25"}}},
      {"flags on",
       [](rdt::Channel& c) {
         // The same five switches as on the digital sheet land in columns 6 to 10 here too, but
         // power is column 24 instead of 21, and reverse burst has a column of its own at 26.
         c.autoScan = c.rxOnly = c.talkAround = c.loneWorker = c.vox = true;
         c.reverseBurst = c.highPower = true;
       },
       {{6, "On"}, {7, "On"}, {8, "On"}, {9, "On"}, {10, "On"}, {24, "High"}, {26, "On"}}},
      {"digital-only settings do not show",
       [](rdt::Channel& c) {
         c.scanIndex = 1, c.contactIndex = 1, c.emergencyAck = c.dataCallConfirmed = true;
       },
       {}},
      {"levels 1 and 2",
       [](rdt::Channel& c) { c.rxRef = 2, c.txRef = 1; },
       {{16, "High"}, {23, "Medium"}}},
      {"level 3 reads High",
       [](rdt::Channel& c) { c.rxRef = 3, c.txRef = 3; },
       {{16, "High"}, {23, "High"}}},
      {"admit 1", [](rdt::Channel& c) { c.admit = 1; }, {{25, "Channel Free"}}},
      {"admit 2", [](rdt::Channel& c) { c.admit = 2; }, {{25, "CTCSS/CDCSS Locked"}}},
      {"admit 3", [](rdt::Channel& c) { c.admit = 3; }, {{25, "Never Allow"}}},
      {"time-out 4 as text", [](rdt::Channel& c) { c.timeoutByte = 4; }, {{27, "60"}}},
      {"time-out 38 wraps to 0", [](rdt::Channel& c) { c.timeoutByte = 38; }, {{27, "Infinite"}}},
      {"time-out 255 is step 27", [](rdt::Channel& c) { c.timeoutByte = 255; }, {{27, "405"}}},
      {"re-key 7", [](rdt::Channel& c) { c.rekey = 7; }, {{28, "7"}}},
      {"tail revert 120", [](rdt::Channel& c) { c.tailRevert120 = true; }, {{30, "120"}}},
      {"frequencies",
       [](rdt::Channel& c) { c.rxFrequency = 0x43812500, c.txFrequency = 0xFFFFFFFF; },
       {{13, "438.125000"}, {20, "0.000000"}}},
      {"no receive tone, transmit CTCSS",
       [](rdt::Channel& c) { c.txTone = 0x0885; },
       {{21, "CTCSS"}, {22, "088.5"}}},
      {"receive DCS inverted",
       [](rdt::Channel& c) { c.rxTone = 0xC023; },
       {{14, "DTCSS"}, {15, "D023I"}}},
      {"both DCS normal, bits 12-13 ignored",
       [](rdt::Channel& c) { c.rxTone = 0x8754, c.txTone = 0xB754; },
       {{14, "DTCSS"}, {15, "D754N"}, {21, "DTCSS"}, {22, "D754N"}}},
      {"CTCSS with a leading zero on both sides",
       [](rdt::Channel& c) { c.rxTone = 0x0670, c.txTone = 0x1318; },
       {{14, "CTCSS"}, {15, "067.0"}, {21, "CTCSS"}, {22, "131.8"}}},
      {"transmit DCS inverted",
       [](rdt::Channel& c) { c.txTone = 0xC754; },
       {{21, "DTCSS"}, {22, "D754I"}}},
      {"kind 01 has no text form",
       [](rdt::Channel& c) { c.rxTone = 0x4123, c.txTone = 0x7FFF; },
       {{14, "CTCSS"}, {15, "NONE"}, {21, "CTCSS"}, {22, "NONE"}}},
      {"kind 01 after a tone text in the same row",
       [](rdt::Channel& c) { c.rxTone = 0x0885, c.txTone = 0x4885; },
       {{14, "CTCSS"}, {15, "088.5"}, {21, "CTCSS"}, {22, "NONE"}}},
  };
  // The description has no lists, so scan index 1 has no record to name and column 5 stays "None".
  CheckCases(cases, false, rdt::Description{});
}

// Each change overrides the mode 1 that AnalogChannel sets. Because CheckCases also wants the
// digital sheet to hold nothing but its header, modes 0 and 3 are shown to be sorted as analog and
// not dropped or written twice.
TEST(ChannelsWorkbook, ChannelModesOtherThanTwoAreAnalog) {
  const std::vector<ChannelCase> cases = {
      {"mode 0", [](rdt::Channel& c) { c.mode = 0; }, {}},
      {"mode 1", [](rdt::Channel& c) { c.mode = 1; }, {}},
      {"mode 3", [](rdt::Channel& c) { c.mode = 3; }, {}},
  };
  CheckCases(cases, false, rdt::Description{});
}

TEST(ChannelsWorkbook, DigitalComeFirstAndEachSheetNumbersItsOwnRows) {
  rdt::Description d;
  // The kinds are interleaved, so position in the codeplug and row number differ: "A two" is the
  // fourth channel but row 2 of the analog sheet. Within a sheet the order of the codeplug is
  // kept.
  d.channels = {DigitalChannel("D one"), AnalogChannel("A one"), DigitalChannel("D two"),
                AnalogChannel("A two"), AnalogChannel("A three")};
  ScratchFolder folder;
  const ExportResult result = ExportChannelsOf(d, folder);
  ASSERT_TRUE(result.saved);
  ASSERT_TRUE(result.book.ok);
  ASSERT_EQ(result.book.SheetNames(), kSheetNames);
  const DumpedSheet& analog = result.book.sheets[0];
  const DumpedSheet& digital = result.book.sheets[1];
  ASSERT_EQ(digital.rows, 3);
  ASSERT_EQ(analog.rows, 4);
  EXPECT_EQ(digital.cols, 28);
  EXPECT_EQ(analog.cols, 31);
  EXPECT_EQ(digital.Row(1), ExpectedRow(1, "D one", kDigitalDefaults, {}));
  EXPECT_EQ(digital.Row(2), ExpectedRow(2, "D two", kDigitalDefaults, {}));
  EXPECT_EQ(analog.Row(1), ExpectedRow(1, "A one", kAnalogDefaults, {}));
  EXPECT_EQ(analog.Row(2), ExpectedRow(2, "A two", kAnalogDefaults, {}));
  EXPECT_EQ(analog.Row(3), ExpectedRow(3, "A three", kAnalogDefaults, {}));
}

// Having no channels is not an error for this export: it saves and returns true, unlike the
// contacts export, which refuses an empty list. The one contact in the description must not show
// up anywhere.
TEST(ChannelsWorkbook, WithoutChannelsTheSheetsKeepHeadersAndCredits) {
  rdt::Description d;
  d.contacts = {{1, 0xC1, "Someone"}};
  ScratchFolder folder;
  const ExportResult result = ExportChannelsOf(d, folder);
  ASSERT_TRUE(result.saved);
  ASSERT_TRUE(result.book.ok);
  ASSERT_EQ(result.book.SheetNames(), kSheetNames);
  const DumpedSheet& analog = result.book.sheets[0];
  const DumpedSheet& digital = result.book.sheets[1];
  const DumpedSheet& credits = result.book.sheets[2];
  EXPECT_EQ(analog.rows, 1);
  EXPECT_EQ(analog.Row(0), kAnalogHeader);
  EXPECT_EQ(digital.rows, 1);
  EXPECT_EQ(digital.Row(0), kDigitalHeader);
  EXPECT_EQ(credits.rows, 4);
  EXPECT_EQ(credits.cols, 1);
  // The sheet spans four rows, but only rows 1 and 3 hold a cell; rows 0 and 2 are gaps.
  EXPECT_EQ(credits.cells.size(), 2u);
  EXPECT_EQ(credits.At(1, 0), "Created for Dorvane by the authors of VarnokDataExporter");
  EXPECT_EQ(credits.At(3, 0), "https://example.org/varnok-data-exporter");
}

// A channel whose first name unit is 0x0100 stays in the table, and its name keeps that "\u0100".
TEST(ChannelsWorkbook, AChannelNameStartingWithAZeroLowByteIsKeptWhole) {
  rdt::Description d;
  d.channels = {AnalogChannel("Xtemporary")};
  std::vector<std::uint8_t> image = rdt::BuildImage(d);
  // Offset 32 is the first name unit of channel slot 0, low byte first, so 0x00 0x01 replaces the
  // "X" with 0x0100. The export keeps the high byte, and the character U+0100 comes back as the
  // UTF-8 bytes C4 80.
  image[CCodeplug::kChannelTableOffset + 32] = 0x00;
  image[CCodeplug::kChannelTableOffset + 33] = 0x01;
  ScratchFolder folder;
  const ExportResult result = ExportChannelsOfImage(image, folder);
  ASSERT_TRUE(result.saved);
  ASSERT_TRUE(result.book.ok);
  EXPECT_EQ(result.book.sheets[0].Row(1), ExpectedRow(1, "\xC4\x80temporary", kAnalogDefaults, {}));
}

// Every fourth channel, starting with 0, is analog: 250 against 750, plus one header row each,
// gives 251 and 751.
TEST(ChannelsWorkbook, AFullTableOfAThousandChannels) {
  rdt::Description d;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = "Channel " + std::to_string(i);
    d.channels.push_back(i % 4 == 0 ? AnalogChannel(name) : DigitalChannel(name));
  }
  ScratchFolder folder;
  const ExportResult result = ExportChannelsOf(d, folder);
  ASSERT_TRUE(result.saved);
  ASSERT_TRUE(result.book.ok);
  const DumpedSheet& analog = result.book.sheets[0];
  const DumpedSheet& digital = result.book.sheets[1];
  ASSERT_EQ(analog.rows, 251);
  ASSERT_EQ(digital.rows, 751);
  // Row 0 is the header, so each counter is raised before use. Channel 4 is analog row 2, and
  // channel 5 is digital row 4, after channels 1, 2 and 3.
  int analogRow = 0;
  int digitalRow = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = "Channel " + std::to_string(i);
    if (i % 4 == 0) {
      ++analogRow;
      // ASSERT stops at the first wrong row; one shifted row would otherwise report hundreds of
      // failures.
      ASSERT_EQ(analog.Row(analogRow), ExpectedRow(analogRow, name, kAnalogDefaults, {}));
    } else {
      ++digitalRow;
      ASSERT_EQ(digital.Row(digitalRow), ExpectedRow(digitalRow, name, kDigitalDefaults, {}));
    }
  }
}

TEST(ChannelsWorkbook, AFailedSaveIsFalseAndWritesNothing) {
  rdt::Description d;
  d.channels = {AnalogChannel("One")};
  ScratchFolder folder;
  auto codeplug = LoadCodeplug(rdt::BuildImage(d));
  ASSERT_NE(codeplug, nullptr);
  // The parent folder does not exist, so the file cannot be created. The codeplug itself holds a
  // channel, which leaves the save as the step that fails.
  const std::string path = folder.Path("no-such-folder/channels.xls");
  EXPECT_FALSE(ExportChannels(*codeplug, path.c_str()));
  EXPECT_FALSE(FileExists(path));
}

}  // namespace

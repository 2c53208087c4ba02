// The small texts that the window and the command line share, and the number texts.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "export/messages.h"
#include "export/number_text.h"
#include "export/output_names.h"

namespace {

TEST(FolderPartOf, IsEverythingBeforeTheLastSeparator) {
  // Both kinds of slash separate. A file directly under the root keeps "/" as its folder, while
  // the empty text means that the path names no folder.
  const std::pair<const char*, const char*> cases[] = {
      {"/home/ham/radios/club.rdt", "/home/ham/radios"},
      {"radios/club.rdt", "radios"},
      {"C:\\Radios\\club.rdt", "C:\\Radios"},
      {"/club.rdt", "/"},
      {"club.rdt", ""},
      {"", ""},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(FolderPartOf(path), folder) << path;
}

TEST(BaseNameOf, RemovesTheFolderAndTheLastExtension) {
  // Trailing separators do not count, so radios/club.rdt/ still gives club. Just the last
  // extension goes, so name.tar.rdt keeps name.tar. A colon ends a drive only after a single
  // letter: a:b.rdt gives b, but notes:club.rdt keeps notes:club.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"C:\\Radios\\club.2015.rdt", "club.2015"},
      {"club.rdt", "club"},
      {"/home/me/radios/club.rdt", "club"},
      {"radios/club", "club"},
      {"C:club.rdt", "club"},
      {"D:\\mixed/path\\name.tar.rdt", "name.tar"},
      {"dir.with.dots/plain", "plain"},
      {"club.", "club"},
      {".rdt", ""},
      {"radios/club.rdt/", "club"},
      {"radios\\club.rdt\\\\", "club"},
      {"/", ""},
      {"", ""},
      {"a:b.rdt", "b"},
      {"notes:club.rdt", "notes:club"},
  };
  for (const auto& [path, base] : cases) EXPECT_EQ(BaseNameOf(path), base) << path;
}

TEST(OutputNames, AppendTheWorkbookSuffixes) {
  EXPECT_EQ(ContactsFileName("club"), "club-contacts.xls");
  EXPECT_EQ(ChannelsFileName("club.2015"), "club.2015-channels.xls");
  EXPECT_EQ(ContactsFileName(""), "-contacts.xls");
}

TEST(SummaryText, KeepsTheNameAsGiven) {
  EXPECT_EQ(SummaryText("Caf\xC3\xA9 \xF0\x9F\x93\xBB", 16777215, 1000, 0),
            "Radio Name: Caf\xC3\xA9 \xF0\x9F\x93\xBB, ID: 16777215, 1000 Contacts, 0 Channels.");
  // The nouns stay plural for a count of 1, and an empty name leaves its space before the comma.
  EXPECT_EQ(SummaryText("", 0, 0, 1), "Radio Name: , ID: 0, 0 Contacts, 1 Channels.");
}

TEST(NumberText, FormatsLikeThePrintfFormats) {
  char text[kCellTextSize];
  EXPECT_STREQ(FormatDecimal(text, -12), "-12");
  EXPECT_STREQ(FormatUnsigned(text, 16777215u), "16777215");
  EXPECT_STREQ(FormatUnsigned(text, 4294967295u), "4294967295");
  EXPECT_STREQ(FormatMhz(text, 445.125), "445.125000");
  EXPECT_STREQ(FormatMhz(text, 0.0), "0.000000");
  EXPECT_STREQ(FormatMhz(text, 999.99999), "999.999990");
  EXPECT_STREQ(FormatMhz(text, 43.5125), "43.512500");
  // 1e300 has 301 digits before the point; the result must be an empty text, not a cut number.
  EXPECT_STREQ(FormatMhz(text, 1e300), "");
  EXPECT_STREQ(FormatSlot(text, 2), "Slot 2");
  // For FormatTimeout the argument counts steps of 15: 37 * 15 = 555. Zero is the exception, with
  // a word in place of a number.
  EXPECT_STREQ(FormatTimeout(text, 0), "Infinite");
  EXPECT_STREQ(FormatTimeout(text, 1), "15");
  EXPECT_STREQ(FormatTimeout(text, 37), "555");
}

// The text is the correctly rounded "%lf" whatever path gives it: values halfway between two
// millionths (and their neighbours), negative zero, negatives and values past a million.
TEST(NumberText, MhzRoundsAsThePrintfFormatDoes) {
  const double halfway = 439.0000125;  // not exact in binary: the exact value decides
  for (double mhz : {halfway, std::nextafter(halfway, 0.0), std::nextafter(halfway, 1e9), 0.0000005,
                     2.5e-7, -0.0, -445.125, 1234567.125, 999999.9999995, 0.1, 431.00005}) {
    // to_chars with a precision of 6 gives the printf text, down to the sign of -0.0 (-0.000000).
    // It writes no terminator, so a byte is held back for the zero put at its end pointer.
    char expected[kCellTextSize];
    *std::to_chars(expected, expected + kCellTextSize - 1, mhz, std::chars_format::fixed, 6).ptr =
        '\0';
    char text[kCellTextSize];
    EXPECT_STREQ(FormatMhz(text, mhz), expected) << mhz;
  }
}

}  // namespace

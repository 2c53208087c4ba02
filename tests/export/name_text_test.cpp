// Names in their true characters: a table of names through both workbooks, read back by xlrd and
// LibreOffice, and the workbooks of a Latin-1 codeplug unchanged byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/export/export_fixture.h"
#include "tests/export/libreoffice_csv.h"

#ifndef LATIN1_FIXTURE_DIR
#error "LATIN1_FIXTURE_DIR must name tests/export/latin1"
#endif

namespace {

struct NameCase {
  const char* what;
  std::string stored;    // for the fixture builder: UTF-8, or raw units where noted
  std::string expected;  // what a reader shows, UTF-8
  bool endsNamedTables;  // first unit's low byte is 0: a scan list of this name ends its table
};

const std::vector<NameCase>& NameCases() {
  static const std::vector<NameCase> cases = {
      {"pure ASCII", "Club Net 1", "Club Net 1", false},
      {"Latin-1", "Caf\xC3\xA9 \xC3\x98re \xC3\xBF", "Caf\xC3\xA9 \xC3\x98re \xC3\xBF", false},
      {"Polish",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87",
       false},
      {"Cyrillic with a typographic quote",
       "Bob\xE2\x80\x99s \xD0\x9A\xD0\xBB\xE2\x82\xAC"
       "b",
       "Bob\xE2\x80\x99s \xD0\x9A\xD0\xBB\xE2\x82\xAC"
       "b",
       false},
      {"Greek", "\xCE\xA3\xCF\x8D\xCE\xBB\xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x82",
       "\xCE\xA3\xCF\x8D\xCE\xBB\xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x82", false},
      {"CJK", "\xE7\x84\xA1\xE7\xB7\x9A\xE3\x82\xAF\xE3\x83\xA9\xE3\x83\x96",
       "\xE7\x84\xA1\xE7\xB7\x9A\xE3\x82\xAF\xE3\x83\xA9\xE3\x83\x96", false},
      {"an emoji as a surrogate pair", "Net \xF0\x9F\x93\xBB", "Net \xF0\x9F\x93\xBB", false},
      // U+D83D and U+DCFB alone, in the builder's three-byte form for a lone surrogate.
      {"an unpaired high surrogate",
       "A\xED\xA0\xBD"
       "B",
       "A\xEF\xBF\xBD"
       "B",
       false},
      {"an unpaired low surrogate", "\xED\xB3\xBBx", "\xEF\xBF\xBDx", false},
      {"a pair cut by the 16-unit end", "Fifteen chars!!\xF0\x9F\x93\xBB",
       "Fifteen chars!!\xEF\xBF\xBD", false},
      {"a zero low byte first (U+0100)", "\xC4\x80pfel", "\xC4\x80pfel", true},
      {"a zero low byte in the middle (U+4E00)",
       "A\xE4\xB8\x80"
       "B",
       "A\xE4\xB8\x80"
       "B",
       false},
      {"16 Latin-1 units", "0123456789abcd\xC3\xA9\xC3\xBF", "0123456789abcd\xC3\xA9\xC3\xBF",
       false},
      {"16 Cyrillic units",
       "\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94\xD0\x95\xD0\x96\xD0\x97\xD0\x98\xD0\x99\xD0\x9A"
       "\xD0\x9B\xD0\x9C\xD0\x9D\xD0\x9E\xD0\x9F",
       "\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94\xD0\x95\xD0\x96\xD0\x97\xD0\x98\xD0\x99\xD0\x9A"
       "\xD0\x9B\xD0\x9C\xD0\x9D\xD0\x9E\xD0\x9F",
       false},
      {"units after the first zero unit", std::string("Ab\0\xD0\x9A", 5), "Ab", false},
  };
  return cases;
}

// One contact and one digital channel per case; the channel names its contact and, where the
// name cannot end their tables, a scan list, a group list and an emergency system of that name.
rdt::Description NamesCodeplug() {
  rdt::Description d;
  d.radioName = "Names";
  std::uint8_t named = 0;
  for (const NameCase& c : NameCases()) {
    d.contacts.push_back({static_cast<std::uint32_t>(d.contacts.size() + 1), 0xC1, c.stored});
    rdt::Channel ch;
    ch.name = c.stored;
    ch.mode = 2;
    ch.contactIndex = static_cast<std::uint16_t>(d.contacts.size());
    if (!c.endsNamedTables) {
      ++named;
      ch.scanIndex = ch.groupIndex = ch.emergencyIndex = named;
      d.scanLists.push_back(c.stored);
      d.groupLists.push_back(c.stored);
      d.emergencySystems.push_back(c.stored);
    }
    d.channels.push_back(ch);
  }
  return d;
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(NameText, EveryNameReadsBackInItsTrueCharacters) {
  ScratchFolder folder;
  const ExportedBooks books = ExportBothOf(NamesCodeplug(), folder, "names");
  ASSERT_TRUE(books.saved);
  const DumpedWorkbook& contactsBook = books.contacts;
  const DumpedWorkbook& channelsBook = books.channels;
  ASSERT_TRUE(contactsBook.ok) << contactsBook.error;
  ASSERT_TRUE(channelsBook.ok) << channelsBook.error;

  const std::vector<NameCase>& cases = NameCases();
  const DumpedSheet& digital = channelsBook.sheets[1];
  ASSERT_EQ(contactsBook.sheets[0].rows, static_cast<int>(cases.size()) + 1);
  ASSERT_EQ(digital.rows, static_cast<int>(cases.size()) + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const NameCase& c = cases[i];
    const int row = static_cast<int>(i) + 1;
    EXPECT_EQ(contactsBook.sheets[0].At(row, 1), c.expected) << c.what;
    EXPECT_EQ(digital.At(row, 1), c.expected) << c.what << ": channel name";
    EXPECT_EQ(digital.At(row, 19), c.expected) << c.what << ": TX Contact";
    const std::string named = c.endsNamedTables ? "None" : c.expected;
    EXPECT_EQ(digital.At(row, 5), named) << c.what << ": Scan List";
    EXPECT_EQ(digital.At(row, 13), named) << c.what << ": RX Group List";
    EXPECT_EQ(digital.At(row, 20), named) << c.what << ": Emergency System";
  }

  ASSERT_TRUE(ConvertToCsv(folder, {books.contactsPath, books.channelsPath}))
      << ReadFileText(folder.Path("soffice.log"));
  ExpectSameAsLibreOffice(contactsBook, folder, "names-contacts");
  ExpectSameAsLibreOffice(channelsBook, folder, "names-channels");
}

// The fixture's workbooks were written before names were read as UTF-16; a codeplug whose names
// are all Latin-1 must still give exactly those bytes.
TEST(NameText, Latin1CodeplugWorkbooksAreUnchangedByteForByte) {
  const std::string dir = LATIN1_FIXTURE_DIR;
  rdt::Description d;
  std::string error;
  ASSERT_TRUE(rdt::ParseDescription(ReadFileText(dir + "/latin1.txt"), &d, &error)) << error;
  ScratchFolder folder;
  auto codeplug = LoadCodeplug(rdt::BuildImage(d));
  ASSERT_NE(codeplug, nullptr);
  const std::string contacts = folder.Path("contacts.xls");
  const std::string channels = folder.Path("channels.xls");
  ASSERT_TRUE(ExportContacts(*codeplug, contacts.c_str()));
  ASSERT_TRUE(ExportChannels(*codeplug, channels.c_str()));
  const std::vector<std::uint8_t> expectedContacts = FileBytes(dir + "/latin1-contacts.xls");
  const std::vector<std::uint8_t> expectedChannels = FileBytes(dir + "/latin1-channels.xls");
  ASSERT_FALSE(expectedContacts.empty());
  ASSERT_FALSE(expectedChannels.empty());
  EXPECT_TRUE(FileBytes(contacts) == expectedContacts) << "contacts workbook changed";
  EXPECT_TRUE(FileBytes(channels) == expectedChannels) << "channels workbook changed";
}

}  // namespace

// The contacts workbook as xlrd reads it back: every cell, for codeplugs built from descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/export/export_fixture.h"

namespace {

using Row = std::vector<std::string>;

const Row kHeader = {"No", "Call Alias", "Call Type", "Call ID", "Receive Tone"};

struct ContactCase {
  rdt::Contact contact;
  Row expected;  // columns 1 to 4; column 0 is the row number
};

// The type byte is read in parts. With 0xC0 set, low bits 01 mean group and 10 private; the other
// values tested are all calls, so 0x01 is "All Call" while 0xC1 is "Group Call". Bit 0x20 alone
// decides the receive tone. 0xDD reads as group without tone because bits 2 to 4 are ignored.
TEST(ContactsWorkbook, EveryCellOfEveryRowIsTheDecodedContactAsText) {
  const std::string sixteen = "ABCDEFGHIJKLMNOP";
  // One Latin-1 byte, 0xE9, has to come back as the two UTF-8 bytes C3 A9.
  const std::string latin1 = "Caf\xE9 Crew";
  // 16777215 is 0xFFFFFF, the largest id that fits three bytes. The name with "QRS" appended is
  // cut after 16 characters, and an empty name still yields a row.
  const std::vector<ContactCase> cases = {
      {{123456, 0xE2, "Private tone"}, {"Private tone", "Private Call", "123456", "Yes"}},
      {{9871, 0xC1, "Group"}, {"Group", "Group Call", "9871", "No"}},
      {{1, 0x03, "All by mask"}, {"All by mask", "All Call", "1", "No"}},
      {{16777215, 0xE1, "Group tone"}, {"Group tone", "Group Call", "16777215", "Yes"}},
      {{0, 0xC2, "Private"}, {"Private", "Private Call", "0", "No"}},
      {{5, 0xC3, "All C3"}, {"All C3", "All Call", "5", "No"}},
      {{6, 0x01, "Low bits 01"}, {"Low bits 01", "All Call", "6", "No"}},
      {{7, 0x02, "Low bits 02"}, {"Low bits 02", "All Call", "7", "No"}},
      {{8, 0xE0, "E0 not an end"}, {"E0 not an end", "All Call", "8", "Yes"}},
      {{9, 0xDD, "Ignored bits"}, {"Ignored bits", "Group Call", "9", "No"}},
      {{10, 0xC1, ""}, {"", "Group Call", "10", "No"}},
      {{11, 0xC1, sixteen + "QRS"}, {sixteen, "Group Call", "11", "No"}},
      {{12, 0xC1, latin1}, {"Caf\xC3\xA9 Crew", "Group Call", "12", "No"}},
  };
  rdt::Description d;
  for (const ContactCase& c : cases) d.contacts.push_back(c.contact);

  ScratchFolder folder;
  const ExportResult result = ExportContactsOf(d, folder);
  ASSERT_TRUE(result.saved);
  ASSERT_TRUE(result.book.ok);
  ASSERT_EQ(result.book.SheetNames(), std::vector<std::string>{"Contacts"});
  const DumpedSheet& sheet = result.book.sheets[0];
  EXPECT_EQ(sheet.rows, static_cast<int>(cases.size()) + 1);
  EXPECT_EQ(sheet.cols, 5);
  EXPECT_EQ(sheet.Row(0), kHeader);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Only the row number is added here; it starts at 1 because row 0 holds the headings.
    Row expected = {std::to_string(i + 1)};
    expected.insert(expected.end(), cases[i].expected.begin(), cases[i].expected.end());
    EXPECT_EQ(sheet.Row(static_cast<int>(i) + 1), expected) << "contact " << i;
  }
}

TEST(ContactsWorkbook, AFullTableFillsRowsOneToAThousand) {
  rdt::Description d;
  for (int i = 0; i < 1000; ++i) {
    // Three types take turns, so a row shifted by one fails on type as well as on name. Contact 1
    // has 0xE2 and must give row 2: "2", "C1", "Private Call", "100001", "Yes".
    const auto type = static_cast<std::uint8_t>(i % 3 == 0 ? 0xC1 : (i % 3 == 1 ? 0xE2 : 0x00));
    d.contacts.push_back({static_cast<std::uint32_t>(100000 + i), type, "C" + std::to_string(i)});
  }
  ScratchFolder folder;
  const ExportResult result = ExportContactsOf(d, folder);
  ASSERT_TRUE(result.saved);
  ASSERT_TRUE(result.book.ok);
  const DumpedSheet& sheet = result.book.sheets[0];
  ASSERT_EQ(sheet.rows, 1001);
  for (int i = 0; i < 1000; ++i) {
    const char* type = i % 3 == 0 ? "Group Call" : (i % 3 == 1 ? "Private Call" : "All Call");
    const Row expected = {std::to_string(i + 1), "C" + std::to_string(i), type,
                          std::to_string(100000 + i), i % 3 == 1 ? "Yes" : "No"};
    ASSERT_EQ(sheet.Row(i + 1), expected) << "contact " << i;
  }
}

TEST(ContactsWorkbook, OneContactGivesTheHeaderAndOneRow) {
  rdt::Description d;
  d.contacts.push_back({42, 0xC1, "Only"});
  ScratchFolder folder;
  const ExportResult result = ExportContactsOf(d, folder);
  ASSERT_TRUE(result.saved);
  ASSERT_TRUE(result.book.ok);
  const DumpedSheet& sheet = result.book.sheets[0];
  EXPECT_EQ(sheet.rows, 2);
  EXPECT_EQ(sheet.Row(1), (Row{"1", "Only", "Group Call", "42", "No"}));
}

// The codeplug is loaded and has a channel, so the refusal comes from the empty contact list
// alone.
TEST(ContactsWorkbook, NoContactsIsFalseAndLeavesAnExistingFileAlone) {
  rdt::Description d;
  d.channels.push_back(rdt::Channel{});
  d.channels.back().name = "Lonely";
  ScratchFolder folder;
  auto codeplug = LoadImage(rdt::BuildImage(d), folder);
  ASSERT_NE(codeplug, nullptr);
  ASSERT_EQ(codeplug->GetContactCount(), 0);

  const std::string fresh = folder.Path("fresh.xls");
  EXPECT_FALSE(codeplug->ExportContacts(fresh.c_str()));
  EXPECT_FALSE(FileExists(fresh));

  // A file already at the path must survive the refusal, so the contact count has to be checked
  // before the file is opened for writing.
  const std::string kept = folder.WriteText("kept.xls", "the user's own file");
  EXPECT_FALSE(codeplug->ExportContacts(kept.c_str()));
  EXPECT_EQ(ReadFileText(kept), "the user's own file");
}

TEST(ContactsWorkbook, AFailedSaveIsFalse) {
  rdt::Description d;
  // One contact is needed: with none, the export would return false before trying to save, and the
  // missing folder would go untested.
  d.contacts.push_back({1, 0xC1, "One"});
  ScratchFolder folder;
  auto codeplug = LoadImage(rdt::BuildImage(d), folder);
  ASSERT_NE(codeplug, nullptr);
  const std::string path = folder.Path("missing-folder/contacts.xls");
  EXPECT_FALSE(codeplug->ExportContacts(path.c_str()));
  EXPECT_FALSE(FileExists(path));
}

}  // namespace

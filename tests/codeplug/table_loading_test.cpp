/*
 * Checks how a raw codeplug image is split into lists of contacts, channels and four kinds of
 * named records. The tests describe a codeplug, have rdt::BuildImage lay it out as bytes, in some
 * cases overwrite a few of those bytes, and pass the image to Decode, which loads it before
 * decoding its tables. Counts and names read back from the lists are then compared. One CCodeplug
 * serves a whole test, so a second Decode also shows whether results of the first are gone.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codeplug/codeplug.h"
#include "tools/rdt_builder.h"

namespace {

using Image = std::vector<std::uint8_t>;

// The index goes into both name and call id, so a record taken from the wrong slot is noticed:
// slot 999 gives "C999" and id 1999. The default type byte 0xC1 keeps a slot in use.
rdt::Contact MakeContact(int i, std::uint8_t type = 0xC1) {
  return {static_cast<std::uint32_t>(1000 + i), type, "C" + std::to_string(i)};
}

rdt::Channel MakeChannel(int i) {
  rdt::Channel c;
  c.name = "Ch" + std::to_string(i);
  return c;
}

std::vector<std::string> Names(const std::string& prefix, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Stores the low byte first, so 0x0141 becomes 0x41 0x01. The range is not checked: at + 1 has to
// lie inside the image.
void PutUnit(Image& img, std::size_t at, std::uint16_t unit) {
  img[at] = static_cast<std::uint8_t>(unit & 0xFF);
  img[at + 1] = static_cast<std::uint8_t>(unit >> 8);
}

class TableLoadingTest : public ::testing::Test {
 protected:
  // Loads the image and decodes its tables.
  void Decode(const Image& img) {
    // A failing ASSERT leaves only Decode, not the test that called it, so the checks after the
    // call still run on whatever the lists then hold.
    ASSERT_TRUE(plug->LoadImage(img));
    ASSERT_TRUE(plug->LoadTables());
  }
  void Decode(const rdt::Description& d) { Decode(rdt::BuildImage(d)); }

  // The buffer takes 16 characters and a terminator. It is shared by all records of the list,
  // which works because push_back stores a std::string before the next turn overwrites it.
  template <class Record>
  static std::vector<std::string> ListNames(CRecordList<Record>& list) {
    std::vector<std::string> out;
    char name[17];
    for (int i = 0; i < list.GetCount(); ++i)
      out.push_back(ExtractRecordName(*list.GetAt(i), name));
    return out;
  }
  static std::vector<std::string> ContactNames(CRecordList<CContactRecord>& list) {
    std::vector<std::string> out;
    char name[17];
    for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetAt(i)->GetName(name));
    return out;
  }
  static std::vector<std::string> ChannelNames(CRecordList<CChannelRecord>& list) {
    std::vector<std::string> out;
    char name[17];
    for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetAt(i)->GetName(name));
    return out;
  }

  // Googletest builds a new fixture object for each test, so no test sees lists that another one
  // filled.
  std::unique_ptr<CCodeplug> plug = std::make_unique<CCodeplug>();
};

TEST_F(TableLoadingTest, RefusesWhenNothingIsLoaded) {
  EXPECT_FALSE(plug->LoadTables());
  EXPECT_EQ(plug->GetContactCount(), 0);
  EXPECT_EQ(plug->GetChannelCount(), 0);
}

TEST_F(TableLoadingTest, EmptyCodeplugDecodesToEmptyLists) {
  rdt::Description d;
  Decode(d);
  EXPECT_EQ(plug->GetContactCount(), 0);
  EXPECT_EQ(plug->GetChannelCount(), 0);
  EXPECT_EQ(plug->EmergencySystems().GetCount(), 0);
  EXPECT_EQ(plug->Named64s().GetCount(), 0);
  EXPECT_EQ(plug->GroupLists().GetCount(), 0);
  EXPECT_EQ(plug->ScanLists().GetCount(), 0);
}

// 0xE0 and 0x00 have both low bits clear, as the end mark 0xC0 does, yet their slots count as
// used. A check of the low bits alone would end this list at its first entry.
TEST_F(TableLoadingTest, ContactTypeBytesThatDoNotEndTheTable) {
  rdt::Description d;
  d.contacts = {MakeContact(0, 0xE0), MakeContact(1, 0x00), MakeContact(2, 0x01),
                MakeContact(3, 0xC3)};
  Decode(d);
  EXPECT_EQ(ContactNames(plug->Contacts()), (std::vector<std::string>{"C0", "C1", "C2", "C3"}));
}

TEST_F(TableLoadingTest, NothingAfterTheFirstEmptyContactSlotIsDecoded) {
  rdt::Description d;
  d.contacts = {MakeContact(0), MakeContact(1), MakeContact(2), MakeContact(3)};
  Image img = rdt::BuildImage(d);
  // Byte 3 of a contact record is its type. Slots 2 and 3 still hold contacts, so a decoder that
  // skipped empty slots instead of stopping would return C0, C2 and C3.
  img[CCodeplug::kContactTableOffset + 1 * CContactRecord::kSize + 3] = 0xC0;
  Decode(img);
  EXPECT_EQ(ContactNames(plug->Contacts()), std::vector<std::string>{"C0"});

  img[CCodeplug::kContactTableOffset + 3] = 0xC0;  // slot 0 empty
  Decode(img);
  EXPECT_EQ(plug->GetContactCount(), 0);
}

TEST_F(TableLoadingTest, FullContactAndChannelTablesDecodeToTheirMaxima) {
  rdt::Description d;
  for (int i = 0; i < CCodeplug::kMaxContacts; ++i) d.contacts.push_back(MakeContact(i));
  for (int i = 0; i < CCodeplug::kMaxChannels; ++i) d.channels.push_back(MakeChannel(i));
  Decode(d);
  // Literal numbers make a changed maximum fail here, and ASSERT keeps GetAt(999) from being
  // reached with a shorter list.
  ASSERT_EQ(plug->GetContactCount(), 1000);
  ASSERT_EQ(plug->GetChannelCount(), 1000);
  char name[17];
  EXPECT_STREQ(plug->Contacts().GetAt(999)->GetName(name), "C999");
  EXPECT_EQ(plug->Contacts().GetAt(999)->GetCallId(), 1999u);
  EXPECT_STREQ(plug->Channels().GetAt(999)->GetName(name), "Ch999");
}

// Slot 2 of four is edited, so a count of 2 means it ended the table and 4 means it was kept.
// Channels look at the whole first name unit: 0x0100 has a zero low byte but does not end them.
TEST_F(TableLoadingTest, ChannelEndMarks) {
  struct Case {
    const char* what;
    std::size_t offset;  // within channel slot 2
    std::uint16_t unit;  // written there as a 16-bit word
    int count;
  };
  const Case cases[] = {
      {"byte 0 = 0xFF with a name", 0, 0x00FF, 2},
      {"first name unit 0", 32, 0x0000, 2},
      {"first name unit 0x0100 is kept", 32, 0x0100, 4},
  };
  for (const Case& c : cases) {
    rdt::Description d;
    for (int i = 0; i < 4; ++i) d.channels.push_back(MakeChannel(i));
    Image img = rdt::BuildImage(d);
    std::size_t at = CCodeplug::kChannelTableOffset + 2 * CChannelRecord::kSize + c.offset;
    if (c.offset == 0) {
      // One byte only: writing the whole unit would clear byte 1 of the record too.
      img[at] = static_cast<std::uint8_t>(c.unit);
    } else {
      PutUnit(img, at, c.unit);
    }
    Decode(img);
    EXPECT_EQ(plug->GetChannelCount(), c.count) << c.what;
  }
  char name[17];
  // Reads what the last case left decoded, so the 0x0100 case has to stay at the end of the array.
  EXPECT_STREQ(plug->Channels().GetAt(2)->GetName(name), "") << "0x0100 reads as empty text";
}

// Each named table ends at its first empty name, or stops at its maximum.
TEST_F(TableLoadingTest, NamedTablesEndAtAnEmptyNameOrTheirMaximum) {
  struct Case {
    const char* what;
    int given;
    int decoded;
  };
  for (const Case& c : {Case{"one", 1, 1}, Case{"some", 7, 7}, Case{"full", 250, 250}}) {
    rdt::Description d;
    d.groupLists = Names("G", c.given);
    d.named64s = Names("N", c.given);
    d.scanLists = Names("S", c.given);
    // This table has room for 32 records, so the full case gives it 32 names instead of 250.
    d.emergencySystems = Names("E", std::min(c.given, 32));
    d.contacts = {MakeContact(0)};
    Decode(d);
    EXPECT_EQ(plug->GroupLists().GetCount(), c.decoded) << c.what;
    EXPECT_EQ(plug->Named64s().GetCount(), c.decoded) << c.what;
    EXPECT_EQ(plug->ScanLists().GetCount(), c.decoded) << c.what;
    EXPECT_EQ(plug->EmergencySystems().GetCount(), std::min(c.decoded, 32)) << c.what;
    EXPECT_EQ(ListNames(plug->ScanLists()).back(), "S" + std::to_string(c.given - 1)) << c.what;
  }
}

// 32 emergency systems fill their table; the contact bytes behind it are never read as more.
TEST_F(TableLoadingTest, EmergencySystemsStopBeforeTheContactTable) {
  rdt::Description d;
  d.emergencySystems = Names("E", 32);
  for (int i = 0; i < 20; ++i) d.contacts.push_back(MakeContact(i));
  Decode(d);
  EXPECT_EQ(plug->EmergencySystems().GetCount(), 32);
  EXPECT_EQ(ListNames(plug->EmergencySystems()).back(), "E31");
  EXPECT_EQ(plug->GetContactCount(), 20);
}

// In these four tables a zero low byte in the first unit is enough to end the list, whatever the
// high byte holds; channel slots follow a different rule.
TEST_F(TableLoadingTest, FirstUnit0x0100EndsANamedTable) {
  rdt::Description d;
  d.scanLists = Names("S", 3);
  d.groupLists = Names("G", 3);
  d.emergencySystems = Names("E", 3);
  d.named64s = Names("N", 3);
  Image img = rdt::BuildImage(d);
  PutUnit(img, CCodeplug::kScanListTableOffset + 1 * CScanListRecord::kSize, 0x0100);
  PutUnit(img, CCodeplug::kGroupListTableOffset + 2 * CGroupListRecord::kSize, 0x0100);
  PutUnit(img, CCodeplug::kEmergencySystemTableOffset, 0x0100);
  // Replaces the "N" of "N1" with low byte 0x41 and high byte 0x01. The record stays, and its name
  // reads "A1" because the high byte is dropped.
  PutUnit(img, CCodeplug::kNamed64TableOffset + 1 * CNamed64Record::kSize, 0x0141);
  Decode(img);
  EXPECT_EQ(ListNames(plug->ScanLists()), std::vector<std::string>{"S0"});
  EXPECT_EQ(ListNames(plug->GroupLists()), (std::vector<std::string>{"G0", "G1"}));
  EXPECT_EQ(plug->EmergencySystems().GetCount(), 0);
  EXPECT_EQ(ListNames(plug->Named64s()), (std::vector<std::string>{"N0", "A1", "N2"}))
      << "a non-zero low byte with a high byte set does not end the table";
}

TEST_F(TableLoadingTest, LoadingBReplacesEveryListOfA) {
  rdt::Description a;
  for (int i = 0; i < 5; ++i) a.contacts.push_back(MakeContact(i));
  for (int i = 0; i < 5; ++i) a.channels.push_back(MakeChannel(i));
  a.scanLists = Names("aS", 4);
  a.groupLists = Names("aG", 4);
  a.emergencySystems = Names("aE", 4);
  a.named64s = Names("aN", 4);
  Decode(a);

  rdt::Description b;
  b.contacts = {{77, 0xC2, "B contact"}};
  rdt::Channel ch;
  ch.name = "B channel";
  b.channels = {ch};
  b.scanLists = {"bS"};
  b.groupLists = {"bG"};
  // With no record to decode, this list only comes out empty if the four entries of A are cleared
  // first.
  b.emergencySystems = {};
  b.named64s = {"bN"};
  Decode(b);

  EXPECT_EQ(ContactNames(plug->Contacts()), std::vector<std::string>{"B contact"});
  EXPECT_EQ(ChannelNames(plug->Channels()), std::vector<std::string>{"B channel"});
  EXPECT_EQ(ListNames(plug->ScanLists()), std::vector<std::string>{"bS"});
  EXPECT_EQ(ListNames(plug->GroupLists()), std::vector<std::string>{"bG"});
  EXPECT_EQ(ListNames(plug->EmergencySystems()), std::vector<std::string>{});
  EXPECT_EQ(ListNames(plug->Named64s()), std::vector<std::string>{"bN"});
}

// Decoded records are copies: reading another file into the image leaves them as they were.
TEST_F(TableLoadingTest, RecordsDoNotPointIntoTheImage) {
  rdt::Description a;
  a.contacts = {MakeContact(0)};
  a.scanLists = {"First"};
  Decode(a);
  rdt::Description b;
  b.contacts = {{5, 0xC1, "Other"}};
  b.scanLists = {"Second"};
  // LoadTables must not follow here: it would decode b and replace the very records being checked.
  ASSERT_TRUE(plug->LoadImage(rdt::BuildImage(b)));
  char name[17];
  EXPECT_STREQ(plug->Contacts().GetAt(0)->GetName(name), "C0");
  EXPECT_EQ(ListNames(plug->ScanLists()), std::vector<std::string>{"First"});
}

}  // namespace

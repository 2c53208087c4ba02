// The lists workbook as xlrd reads it back: zones, scan lists and group lists with their members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/export/export_fixture.h"

namespace {

using Row = std::vector<std::string>;

// "No", the name header, then the settings and "<word> 1" ... "<word> <slots>".
Row Header(const std::string& name, const Row& settings, const std::string& word, int slots) {
  // The width is 2 + settings + slots: 18 columns for zones, 36 for scan lists (three settings, 31
  // slots), 34 for group lists.
  Row row = {"No", name};
  row.insert(row.end(), settings.begin(), settings.end());
  for (int i = 1; i <= slots; ++i) row.push_back(word + " " + std::to_string(i));
  return row;
}

// The given cells, then empty cells up to width.
Row Padded(Row cells, std::size_t width) {
  // resize would also cut a longer row, so width must be at least the number of cells given.
  cells.resize(width);
  return cells;
}

// Three channels and two contacts for the members to name; the channel names go beyond Latin-1.
rdt::Description Tables() {
  rdt::Description d;
  d.contacts = {{1, 0xC1, "Club Net"}, {2, 0xC2, "Caf\xC3\xA9 \xE2\x82\xAC"}};
  for (const char* name :
       {"Ch One", "\xD0\x9A\xD0\xB0\xD0\xBD\xD0\xB0\xD0\xBB", "Ch \xF0\x9F\x93\xBB"}) {
    rdt::Channel c;
    c.name = name;
    d.channels.push_back(c);
  }
  return d;
}

// The channels of Tables() in order, so member index 1 reads as kOne, 2 as kTwo and 3 as kThree.
// Change both together.
const std::string kOne = "Ch One";
const std::string kTwo = "\xD0\x9A\xD0\xB0\xD0\xBD\xD0\xB0\xD0\xBB";
const std::string kThree = "Ch \xF0\x9F\x93\xBB";

// With no zones or lists in the description, the three sheets must still exist, each with its
// header alone.
TEST(ListsWorkbook, SheetsAndHeaders) {
  ScratchFolder folder;
  const ExportResult result = ExportListsOf(Tables(), folder);
  ASSERT_TRUE(result.saved);
  ASSERT_TRUE(result.book.ok);
  ASSERT_EQ(result.book.SheetNames(), (Row{"Zones", "Scan Lists", "RX Group Lists"}));
  const auto& sheets = result.book.sheets;
  EXPECT_EQ(sheets[0].Row(0), Header("Zone Name", {}, "Channel", 16));
  EXPECT_EQ(
      sheets[1].Row(0),
      Header("Scan List Name",
             {"Priority Channel 1", "Priority Channel 2", "TX Designated Channel"}, "Channel", 31));
  EXPECT_EQ(sheets[2].Row(0), Header("Group List Name", {}, "Contact", 32));
  for (const DumpedSheet& sheet : sheets) EXPECT_EQ(sheet.rows, 1) << "no records, no rows";
}

// Each row: the zone's members in their slots, empty slots as empty cells, an index past the
// channel table in words.
TEST(ListsWorkbook, ZonesNameTheirChannelsSlotBySlot) {
  struct Case {
    const char* what;
    std::string name;
    std::vector<std::uint16_t> channels;
    Row cells;  // after "No" and the name
  };
  // Only the last slot differs, so a dropped or shifted sixteenth member shows as a wrong name.
  std::vector<std::uint16_t> full(16, 1);
  full[15] = 3;
  Row fullCells(16, kOne);
  fullCells[15] = kThree;
  // Indexes count from 1 and 0 is an empty slot: {0, 3, 0, 0, 1} gives an empty cell, kThree, two
  // empty cells, then kOne. With three channels, 4 is the first index past the table and 65535 the
  // largest 16-bit one; neither may hide the valid 2 after them.
  const std::vector<Case> cases = {
      {"in order", "Valley", {1, 2, 3}, {kOne, kTwo, kThree}},
      {"empty slots keep their place", "Gaps", {0, 3, 0, 0, 1}, {"", kThree, "", "", kOne}},
      {"no members", "Empty", {}, {}},
      {"past the table", "Missing", {4, 65535, 2}, {"(no channel 4)", "(no channel 65535)", kTwo}},
      {"all sixteen slots", "Full", full, fullCells},
      {"a name beyond Latin-1", "Zone \xE2\x82\xAC\xF0\x9F\x93\xBB", {2}, {kTwo}},
  };
  rdt::Description d = Tables();
  for (const Case& c : cases) {
    // The two vectors run in parallel: the members at index i belong to the zone name at index i.
    d.named64s.push_back(c.name);
    d.zoneChannels.push_back(c.channels);
  }
  ScratchFolder folder;
  const ExportResult result = ExportListsOf(d, folder);
  ASSERT_TRUE(result.saved && result.book.ok);
  const DumpedSheet& zones = result.book.sheets[0];
  ASSERT_EQ(zones.rows, static_cast<int>(cases.size()) + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Row expected = {std::to_string(i + 1), cases[i].name};
    expected.insert(expected.end(), cases[i].cells.begin(), cases[i].cells.end());
    // Row 0 is the header, so case i sits in row i + 1. Padding to 18 also checks that slots a
    // case leaves out read as empty.
    EXPECT_EQ(zones.Row(static_cast<int>(i) + 1), Padded(expected, 18)) << cases[i].what;
  }
}

TEST(ListsWorkbook, ScanListsWithTheirSettingsAndMembers) {
  struct Case {
    const char* what;
    rdt::ScanListMembers members;
    Row cells;  // after "No" and the name
  };
  rdt::ScanListMembers full;
  full.channels.assign(31, 2);
  Row fullCells = {"None", "None", "Last Active Channel"};
  fullCells.insert(fullCells.end(), 31, kTwo);
  // The three numbers are the priority channels and the TX designated channel. There 0xFFFF means
  // none, or the last active channel in the third, and 0 means selected, while 0 in a member slot
  // is an empty cell. 0xFFFE is no special value: it reads as index 65534.
  const std::vector<Case> cases = {
      {"none, none, last active",
       {0xFFFF, 0xFFFF, 0xFFFF, {}},
       {"None", "None", "Last Active Channel"}},
      {"selected everywhere", {0, 0, 0, {1}}, {"Selected", "Selected", "Selected", kOne}},
      {"channels by name", {3, 1, 2, {0, 3}}, {kThree, kOne, kTwo, "", kThree}},
      {"settings past the table",
       {9, 0xFFFE, 4, {}},
       {"(no channel 9)", "(no channel 65534)", "(no channel 4)"}},
      {"all 31 slots", full, fullCells},
  };
  rdt::Description d = Tables();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    d.scanLists.push_back("Scan " + std::to_string(i));
    d.scanListMembers.push_back(cases[i].members);
  }
  ScratchFolder folder;
  const ExportResult result = ExportListsOf(d, folder);
  ASSERT_TRUE(result.saved && result.book.ok);
  const DumpedSheet& scans = result.book.sheets[1];
  ASSERT_EQ(scans.rows, static_cast<int>(cases.size()) + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // No starts at 1 but the names at 0, so the first case is row 1, "Scan 0".
    Row expected = {std::to_string(i + 1), "Scan " + std::to_string(i)};
    expected.insert(expected.end(), cases[i].cells.begin(), cases[i].cells.end());
    EXPECT_EQ(scans.Row(static_cast<int>(i) + 1), Padded(expected, 36)) << cases[i].what;
  }
}

TEST(ListsWorkbook, GroupListsNameTheirContacts) {
  rdt::Description d = Tables();
  std::vector<std::uint16_t> full(32, 1);
  full[31] = 2;
  d.groupLists = {"Groups", "Full", "Empty"};
  d.groupListContacts = {{2, 0, 1, 3}, full};  // the third has no entry: all slots zero
  ScratchFolder folder;
  const ExportResult result = ExportListsOf(d, folder);
  ASSERT_TRUE(result.saved && result.book.ok);
  const DumpedSheet& groups = result.book.sheets[2];
  ASSERT_EQ(groups.rows, 4);
  const std::string cafe = "Caf\xC3\xA9 \xE2\x82\xAC";
  // Slot by slot: 2 is the second contact, 0 an empty cell, 1 the first contact, and 3 lies one
  // past the two contacts, so it is given in words.
  EXPECT_EQ(groups.Row(1), Padded({"1", "Groups", cafe, "", "Club Net", "(no contact 3)"}, 34));
  Row fullRow = {"2", "Full"};
  fullRow.insert(fullRow.end(), 31, "Club Net");
  fullRow.push_back(cafe);
  EXPECT_EQ(groups.Row(2), fullRow);
  EXPECT_EQ(groups.Row(3), Padded({"3", "Empty"}, 34));
}

}  // namespace

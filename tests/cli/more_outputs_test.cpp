// The command line's further outputs through the real executable: the lists workbook beside the
// other two, the analog sheet's scan lists, and the JSON dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/program_run.h"
#include "tests/export/dumped_workbook.h"
#include "tests/support/scratch_folder.h"
#include "tools/rdt_builder.h"

#ifndef CHECK_JSON_SCRIPT
#error "CHECK_JSON_SCRIPT must name tests/cli/check_json.py"
#endif

namespace {

using Args = std::vector<std::string>;

// Compared whole with SheetNames(), so order and number count too. Other tests read sheets[0] as
// the analog sheet on the strength of that order.
const Args kChannelsSheets = {"Analog Channel", "Digital Channel", "Credits 2015"};
const Args kListsSheets = {"Zones", "Scan Lists", "RX Group Lists"};

// Sets three fields and leaves the rest at the defaults of rdt::Channel. Mode 1 is analog and 2
// digital; scan is a one-based place in scanLists, with 0 for none.
rdt::Channel MakeChannel(const std::string& name, int mode, std::uint8_t scan) {
  rdt::Channel c;
  c.name = name;
  c.mode = mode;
  c.scanIndex = scan;
  return c;
}

// Two analog channels in scan list 1, one in none, one whose scan list is past the table; a
// digital channel in scan list 2; a zone, two scan lists and a group list with members.
rdt::Description ListsCodeplug() {
  rdt::Description d;
  d.radioName = "Club \xE2\x82\xAC";
  d.radioId = 4242;
  // Names that JSON must escape: a quote, a backslash, a control character.
  d.contacts = {{9871, 0xC1, "Club"},
                {1, 0xE2,
                 "Fr\xC3\xBC"
                 "nd \xF0\x9F\x93\xBB"},
                {77, 0xC3, "Say \"Hi\" \\ \x1B"}};
  // The analog sheet takes these as rows 1 to 4 in the order A1, A2, A none, A past, and the
  // digital sheet has D1 in row 1. Index 9 lies past the two scan lists below.
  d.channels = {MakeChannel("A1", 1, 1), MakeChannel("D1", 2, 2), MakeChannel("A2", 1, 1),
                MakeChannel("A none", 1, 0), MakeChannel("A past", 1, 9)};
  d.channels[1].contactIndex = 2;
  d.channels[1].groupIndex = 1;
  d.channels[1].timeoutByte = 4;
  d.channels[2].rxTone = 0x0885;
  d.channels[2].txTone = 0xC023;
  d.named64s = {"Valley \xD0\x96", "Empty"};
  // Members are one-based channel numbers, kept apart from the channels' own scanIndex. Here 0 is
  // an empty slot and 7 is past the five channels. There is one member list for two names, so the
  // second zone, Empty, has none.
  d.zoneChannels = {{1, 0, 2, 7}};
  d.scanLists = {"Analog Scan", "Digital Scan"};
  // The first list's members 1, 3 and 5 are A1, A2 and A past, although A past's own index is 9;
  // the two directions may disagree. In the second list 2 is D1 and 40 is past the table.
  d.scanListMembers = {{0xFFFF, 0, 3, {1, 3, 0, 5}}, {2, 0xFFFF, 0xFFFF, {2, 40}}};
  d.groupLists = {"Groups"};
  d.groupListContacts = {{2, 0, 1, 3, 9}};
  return d;
}

// Names of all entries directly in folder, subfolders included. A directory iterator gives no
// fixed order, so the sort is what lets tests compare the result with a literal list, which must
// itself be in byte order.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Keeps the program's working folder apart from its logs: RunProgram writes stdout.txt and
// stderr.txt to scratch, and in work_ they would spoil the FilesIn comparisons. GoogleTest makes a
// new fixture for each test, so both folders start afresh.
class MoreOutputs : public ::testing::Test {
 protected:
  // Writes d into the working folder and gives back the bare name, which Run can pass on because
  // the program starts there. A failed write is reported with EXPECT, since ASSERT cannot be used
  // in a function that returns a value.
  std::string Codeplug(const std::string& name, const rdt::Description& d = ListsCodeplug()) {
    std::string error;
    EXPECT_TRUE(rdt::WriteRdtFile(work_.Path(name), d, &error)) << error;
    return name;
  }
  ProgramRun Run(const Args& args) { return RunProgram(work_.Path(), args, logs_.Path()); }
  DumpedWorkbook Book(const std::string& name) {
    DumpedWorkbook book = DumpWorkbook(work_.Path(name));
    EXPECT_TRUE(book.ok) << book.error;
    return book;
  }

  ScratchFolder work_;
  ScratchFolder logs_;
};

// The analog sheet's "Scan List" column: "None" unless asked, then the digital sheet's rule (an
// index past the table also reads "None"); the note about the unnamed ones comes only without
// the option, once per codeplug, and does not change the exit status.
TEST_F(MoreOutputs, AnalogScanListsOnRequestAndANoteWithout) {
  Codeplug("club.rdt");
  ProgramRun run = Run({"club.rdt"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The 2 are A1 and A2. It is the channel's own index that counts: A past has 9 and is left out,
  // though the first scan list has it as a member. Comparing the whole text also shows that the
  // note comes once.
  EXPECT_EQ(run.err,
            "VarnokDataExporter: club.rdt: note: 2 analog channels belong to a scan list that the "
            "channels workbook does not name (its analog sheet says \"None\"); "
            "--analog-scan-lists names it there, and --with-lists writes every scan list with "
            "its channels\n");
  DumpedWorkbook book = Book("club-channels.xls");
  ASSERT_EQ(book.sheets.size(), 3u);
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(book.sheets[0].At(row, 5), "None") << row;
  EXPECT_EQ(book.sheets[1].At(1, 5), "Digital Scan");

  // The first run left club-channels.xls behind, so this one needs --force to replace it.
  run = Run({"--force", "--analog-scan-lists", "club.rdt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  book = Book("club-channels.xls");
  ASSERT_EQ(book.sheets.size(), 3u);
  const Args expected = {"Analog Scan", "Analog Scan", "None", "None"};
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(book.sheets[0].At(row, 5), expected[row - 1]) << row;

  // With the lists workbook every membership is written, so there is nothing to note.
  for (const Args& args : {Args{"--force", "--with-lists", "club.rdt"},
                           Args{"--force", "--lists", "l.xls", "club.rdt"}}) {
    run = Run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << args[1];
  }

  // A codeplug whose analog channels are in no scan list gets no note.
  rdt::Description plain = ListsCodeplug();
  // D1 keeps index 2, so this also shows that a digital channel's scan list causes no note.
  for (rdt::Channel& c : plain.channels)
    if (c.mode == 1) c.scanIndex = 0;
  Codeplug("plain.rdt", plain);
  run = Run({"plain.rdt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

TEST_F(MoreOutputs, OneAnalogChannelIsSaidInTheSingular) {
  rdt::Description d = ListsCodeplug();
  // Place 2 is A2. With it gone, A1 is the one analog channel whose index names an existing list.
  d.channels.erase(d.channels.begin() + 2);
  Codeplug("one.rdt", d);
  const ProgramRun run = Run({"--summary", "one.rdt"});
  EXPECT_EQ(run.err, "") << "no note when nothing is written";
  const ProgramRun written = Run({"one.rdt"});
  EXPECT_TRUE(Contains(written.err, "note: 1 analog channel belongs to a scan list"))
      << written.err;
}

TEST_F(MoreOutputs, JsonPrintsOneLinePerFileAndWritesNothing) {
  Codeplug("one.rdt");
  // The bad file stands in the middle, so a line for two.rdt proves that the run went on after the
  // failure.
  work_.WriteText("bad.rdt", "not a codeplug");
  Codeplug("two.rdt");
  const ProgramRun run = Run({"--json", "one.rdt", "bad.rdt", "two.rdt"});
  EXPECT_EQ(run.status, 1) << "a bad file fails the run as a conversion does";
  const ProgramRun conversion = Run({"bad.rdt"});
  EXPECT_EQ(conversion.status, 1);
  EXPECT_EQ(run.err, conversion.err) << "the same error as a conversion";
  EXPECT_TRUE(Contains(run.err, "bad.rdt: Failed to load Codeplug")) << run.err;
  const std::size_t first = run.out.find('\n');
  ASSERT_NE(first, std::string::npos);
  // The second newline must be the last character, which makes exactly two lines: the bad file
  // gets none.
  EXPECT_EQ(run.out.find('\n', first + 1), run.out.size() - 1) << "two lines: " << run.out;
  // rfind with position 0 can match only at the start, so this tests a prefix. The euro sign is
  // expected as its raw UTF-8 bytes, not as an escape.
  EXPECT_EQ(run.out.rfind(
                "{\"file\":\"one.rdt\",\"radio\":{\"name\":\"Club \xE2\x82\xAC\",\"id\":4242}", 0),
            0u)
      << run.out;
  EXPECT_TRUE(Contains(run.out.substr(first + 1), "{\"file\":\"two.rdt\""));
  EXPECT_EQ(FilesIn(work_.Path()), (Args{"bad.rdt", "one.rdt", "two.rdt"}));
}

// Every value of the JSON, read back by Python's json module, against the cells of the three
// workbooks that the same codeplug gives.
TEST_F(MoreOutputs, JsonAgreesWithTheWorkbooks) {
  Codeplug("club.rdt");
  const ProgramRun json = Run({"--json", "club.rdt"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.err, "");
  work_.WriteText("club.json", json.out);
  // Both options are needed for the comparison: one writes club-lists.xls, the other puts into the
  // analog sheet the scan list names that would otherwise read None.
  const ProgramRun books = Run({"--with-lists", "--analog-scan-lists", "club.rdt"});
  ASSERT_EQ(books.status, 0) << books.err;
  // The paths stand in plain single quotes and so must not contain one. 2>&1 comes after the file
  // redirect so that the script's errors reach check.txt too, whose text is shown when the check
  // fails.
  const std::string command =
      std::string("/usr/bin/python3 '") + CHECK_JSON_SCRIPT + "' '" + work_.Path("club.json") +
      "' '" + work_.Path("club-contacts.xls") + "' '" + work_.Path("club-channels.xls") + "' '" +
      work_.Path("club-lists.xls") + "' > '" + logs_.Path("check.txt") + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadFileText(logs_.Path("check.txt"));
}

TEST_F(MoreOutputs, ListsWorkbookBesideTheOthersOrWhereNamed) {
  Codeplug("club.rdt");
  ProgramRun run = Run({"--with-lists", "club.rdt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.out,
                       "Channels workbook written: club-channels.xls\n"
                       "Lists workbook written: club-lists.xls\n"))
      << run.out;
  EXPECT_EQ(Book("club-lists.xls").SheetNames(), kListsSheets);

  std::filesystem::create_directory(work_.Path("out"));
  run = Run({"--with-lists", "-o", "out", "club.rdt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(FilesIn(work_.Path("out")),
            (Args{"club-channels.xls", "club-contacts.xls", "club-lists.xls"}));

  run = Run({"--lists", "zones.xls", "--contacts=c.xls", "--channels", "ch.xls", "club.rdt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "Lists workbook written: zones.xls\n")) << run.out;
  EXPECT_EQ(Book("zones.xls").SheetNames(), kListsSheets);
  EXPECT_EQ(Book("c.xls").SheetNames(), Args{"Contacts"});
}

// The three workbooks of a codeplug are one unit: all of them are written, or none changes.
TEST_F(MoreOutputs, ThreeWorkbooksAreOneUnit) {
  struct Case {
    const char* what;
    bool force;
    bool listsIsFolder;  // the lists target is a folder, refused before anything moves
    int status;
    std::string err;  // a part of standard error; empty: standard error stays empty
    bool replaced;    // the three targets hold new workbooks
  };
  // In the first case the contacts and channels targets are free and the lists target alone is
  // taken; the refusal must still keep those two from appearing.
  const Case cases[] = {
      {"an existing lists workbook without --force", false, false, 1,
       "club-lists.xls: already exists; use --force to replace it", false},
      {"an existing lists workbook with --force", true, false, 0, "", true},
      {"the lists target is a folder", true, true, 1, "club-lists.xls: cannot write the workbook",
       false},
  };
  Codeplug("club.rdt");
  for (const Case& c : cases) {
    for (const std::string& name : FilesIn(work_.Path()))
      if (name != "club.rdt") std::filesystem::remove_all(work_.Path(name));
    if (c.force) {
      work_.WriteText("club-contacts.xls", "old contacts");
      work_.WriteText("club-channels.xls", "old channels");
    }
    if (c.listsIsFolder)
      std::filesystem::create_directory(work_.Path("club-lists.xls"));
    else
      work_.WriteText("club-lists.xls", "old lists");
    Args args = {"--with-lists", "--analog-scan-lists", "club.rdt"};
    if (c.force) args.insert(args.begin(), "--force");
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
    EXPECT_TRUE(Contains(run.err, c.err)) << c.what << ": " << run.err;
    // Contains accepts an empty c.err whatever was printed, so silence is checked by itself.
    if (c.err.empty()) {
      EXPECT_EQ(run.err, "") << c.what;
    }
    if (c.replaced) {
      EXPECT_EQ(Book("club-contacts.xls").SheetNames(), Args{"Contacts"});
      EXPECT_EQ(Book("club-channels.xls").SheetNames(), kChannelsSheets);
      EXPECT_EQ(Book("club-lists.xls").SheetNames(), kListsSheets);
      continue;
    }
    // ReadFileText is expected to give empty text for a file that is not there, so the FileExists
    // check below is what tells a missing workbook from an empty one.
    EXPECT_EQ(ReadFileText(work_.Path("club-contacts.xls")), c.force ? "old contacts" : "")
        << c.what;
    EXPECT_EQ(ReadFileText(work_.Path("club-channels.xls")), c.force ? "old channels" : "")
        << c.what;
    EXPECT_EQ(FileExists(work_.Path("club-contacts.xls")), c.force) << c.what;
    if (!c.listsIsFolder) {
      EXPECT_EQ(ReadFileText(work_.Path("club-lists.xls")), "old lists") << c.what;
    }
    // A leftover staged file would add a name here. In the folder case club-lists.xls is the
    // folder itself.
    const Args left =
        c.force ? Args{"club-channels.xls", "club-contacts.xls", "club-lists.xls", "club.rdt"}
                : Args{"club-lists.xls", "club.rdt"};
    EXPECT_EQ(FilesIn(work_.Path()), left) << c.what << ": no staged file is left";
  }
}

TEST_F(MoreOutputs, UsageErrors) {
  Codeplug("one.rdt");
  Codeplug("two.rdt");
  // In the second row --lists takes one.rdt as its value, which leaves no codeplug. The -o row
  // expects the message to use the long name --out-dir. Each row holds at least two arguments,
  // because the failure text reads args[1].
  const std::vector<std::pair<Args, std::string>> cases = {
      {{"--lists", "l.xls", "one.rdt", "two.rdt"}, "need exactly one codeplug file"},
      {{"--lists", "one.rdt"}, "no codeplug file given"},
      {{"--with-lists=yes", "one.rdt"}, "option '--with-lists' takes no value"},
      {{"--json", "--summary", "one.rdt"}, "--json cannot be combined with --summary"},
      {{"--json", "--with-lists", "one.rdt"}, "--json cannot be combined with --with-lists"},
      {{"--json", "-o", "out", "one.rdt"}, "--json cannot be combined with --out-dir"},
      {{"--json", "--force", "one.rdt"}, "--json cannot be combined with --force"},
      {{"--open", "--json", "one.rdt"}, "--open cannot be combined with --json"},
      {{"--open", "--with-lists"}, "--open cannot be combined with --with-lists"},
      {{"--open", "--analog-scan-lists"}, "--open cannot be combined with --analog-scan-lists"},
  };
  for (const auto& [args, message] : cases) {
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.status, 2) << args[0] << " " << args[1];
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, message)) << run.err;
  }
  EXPECT_EQ(FilesIn(work_.Path()), (Args{"one.rdt", "two.rdt"}));
}

}  // namespace

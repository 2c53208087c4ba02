// The command-line converter through the real executable: outputs, messages and exit statuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/cli/program_run.h"
#include "tests/export/dumped_workbook.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/unprivileged.h"
#include "tools/rdt_builder.h"

namespace {

using Args = std::vector<std::string>;

// Matched as a part of standard error, after the input's name and a colon. The specific cause is
// checked separately, because it differs from case to case.
constexpr char kLoadFailed[] = "Failed to load Codeplug; the specified file is invalid.";
constexpr char kNoContacts[] = "There are no valid contacts in the Codeplug to export.";
// The accented letter is the two UTF-8 bytes C3 A9 here, while GoodCodeplug stores it as the
// single byte E9. Tests that compare with this text therefore also check the character conversion.
// The literal ends in a line feed, so it can be joined directly to the lines that follow it.
constexpr char kSummary[] = "Radio Name: Caf\xC3\xA9 Radio, ID: 123456, 2 Contacts, 3 Channels.\n";

// The shared valid input. Its counts, ID and name are repeated in kSummary and in several expected
// texts, so a change here must be made there too. The analog channel is listed twice on purpose or
// not, but it counts twice: two distinct channels give "3 Channels".
rdt::Description GoodCodeplug() {
  rdt::Description d;
  d.radioName = "Caf\xE9 Radio";
  d.radioId = 123456;
  d.contacts = {{9871, 0xC1, "Club"}, {1, 0xE2, "Friend"}};
  rdt::Channel analog;
  analog.name = "Analog";
  rdt::Channel digital;
  digital.name = "Digital";
  digital.mode = 2;
  d.channels = {analog, digital, analog};
  return d;
}

// Lists the direct entries of a folder, subfolders included by name but not entered. The names are
// sorted because directory iteration has no defined order, so expected lists must be written in
// byte order: "club.2015-contacts.xls" comes before "club.2015.rdt", since '-' is below '.'.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception. An empty result alone therefore does not prove that the folder exists.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own two folders.
// The logs are kept out of the working folder so that FilesIn(work_.Path()) shows just the inputs
// and what the converter left there.
class CommandLine : public ::testing::Test {
 protected:
  // Writes a codeplug into the working folder and returns its name there.
  std::string Codeplug(const std::string& name, const rdt::Description& d = GoodCodeplug()) {
    const std::string path = work_.Path(name);
    // The name may contain a folder, as in "radios/club.2015.rdt", which has to exist before the
    // file is written.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string error;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
    // cannot be used in a function that returns a string.
    EXPECT_TRUE(rdt::WriteRdtFile(path, d, &error)) << error;
    return name;
  }

  // Runs the converter on names relative to the working folder, which is why tests pass the plain
  // name that Codeplug returned.
  ProgramRun Run(const Args& args) { return RunProgram(work_.Path(), args, logs_.Path()); }

  // True when the file in the working folder is a workbook with these sheets.
  void ExpectWorkbook(const std::string& name, const std::vector<std::string>& sheets) {
    const DumpedWorkbook book = DumpWorkbook(work_.Path(name));
    // ASSERT leaves this helper only; the calling test goes on. It keeps the sheet names of an
    // unreadable workbook from being compared as well.
    ASSERT_TRUE(book.ok) << book.error;
    EXPECT_EQ(book.SheetNames(), sheets) << name;
  }
  void ExpectBothWorkbooks(const std::string& contacts, const std::string& channels) {
    ExpectWorkbook(contacts, {"Contacts"});
    // The comparison is of whole vectors, so a missing, extra or reordered sheet fails. All three
    // sheets are expected whenever the channels workbook is written from GoodCodeplug.
    ExpectWorkbook(channels, {"Analog Channel", "Digital Channel", "Credits 2015"});
  }

  ScratchFolder work_;
  ScratchFolder logs_;
};

TEST_F(CommandLine, ConvertsBesideTheInputAndSaysWhatItWrote) {
  Codeplug("club.rdt");
  const ProgramRun run = Run({"club.rdt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The whole of standard output is compared, which fixes the order: summary, contacts, channels.
  // With a single input the summary has no file name in front; SeveralInputsGoOnAfterAFailure
  // covers the prefixed form.
  EXPECT_EQ(run.out, std::string(kSummary) + "Contacts workbook written: club-contacts.xls\n" +
                         "Channels workbook written: club-channels.xls\n");
  ExpectBothWorkbooks("club-contacts.xls", "club-channels.xls");
}

TEST_F(CommandLine, AFileOfAnySizeConvertsFromItsStart) {
  // 4 GiB that begin as a codeplug, sparse so that no disk space is taken: only the start is
  // read, and the workbooks are those of the codeplug alone.
  Codeplug("club.rdt");
  Codeplug("huge.rdt");
  // Growing a file this way fills the added range with zero bytes. The shift is done in uintmax_t
  // because 1 << 32 does not fit a 32-bit int; the result is 4294967296 bytes.
  std::filesystem::resize_file(work_.Path("huge.rdt"), std::uintmax_t{1} << 32);
  const ProgramRun run = Run({"club.rdt", "huge.rdt"});
  EXPECT_EQ(run.status, 0) << run.err;
  for (const char* sheet : {"-contacts.xls", "-channels.xls"}) {
    // Both inputs start with the same codeplug, so equal bytes show that neither the input's name
    // nor its size gets into the workbooks.
    EXPECT_EQ(ReadFileText(work_.Path(std::string("huge") + sheet)),
              ReadFileText(work_.Path(std::string("club") + sheet)))
        << sheet;
  }
}

TEST_F(CommandLine, TheBaseNameLosesFolderAndLastExtensionOnly) {
  // Two dots and a folder: "radios/club.2015.rdt" must give the base "club.2015", not "club", and
  // the workbooks must land in "radios" beside the input.
  Codeplug("radios/club.2015.rdt");
  const ProgramRun run = Run({"radios/club.2015.rdt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(FilesIn(work_.Path("radios")),
            (std::vector<std::string>{"club.2015-channels.xls", "club.2015-contacts.xls",
                                      "club.2015.rdt"}));
}

TEST_F(CommandLine, EverySpellingOfTheOutputFolderOption) {
  // The value may be a separate argument, follow '=', be attached to the short option, or follow a
  // group of short options: "-fo out" is -f and then -o with "out". A trailing slash on the folder
  // must make no difference.
  const std::vector<Args> spellings = {{"-o", "out"}, {"--out-dir", "out"}, {"--out-dir=out"},
                                       {"-oout"},     {"-fo", "out"},       {"--out-dir", "out/"}};
  Codeplug("club.rdt");
  for (const Args& spelling : spellings) {
    // Each spelling needs an empty folder. Workbooks left by the previous round would make the
    // next run refuse, as most spellings here come without -f, and could also hide a run that
    // wrote nothing.
    std::filesystem::remove_all(work_.Path("out"));
    std::filesystem::create_directory(work_.Path("out"));
    Args args = spelling;
    args.push_back("club.rdt");
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.status, 0) << spelling[0] << "\n" << run.err;
    EXPECT_EQ(FilesIn(work_.Path("out")),
              (std::vector<std::string>{"club-channels.xls", "club-contacts.xls"}))
        << spelling[0];
  }
  // Checked once after all the rounds: had any spelling been ignored, its workbooks would have
  // appeared beside the input.
  EXPECT_EQ(FilesIn(work_.Path()), (std::vector<std::string>{"club.rdt", "out"}));
}

TEST_F(CommandLine, NamedOutputsGoWhereTheyAreNamed) {
  Codeplug("club.rdt");
  std::filesystem::create_directory(work_.Path("sub"));
  // One option takes its value as a separate argument and the other after '='. The messages repeat
  // each path as it was typed.
  ProgramRun run = Run({"--contacts", "people.xls", "--channels=sub/radio.xls", "club.rdt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "Contacts workbook written: people.xls\n"));
  EXPECT_TRUE(Contains(run.out, "Channels workbook written: sub/radio.xls\n"));
  ExpectBothWorkbooks("people.xls", "sub/radio.xls");

  // A named output takes precedence over -o and is not placed inside that folder: "only.xls" stays
  // in the working folder, while the unnamed channels workbook still goes to "sub" under its
  // default name.
  run = Run({"--contacts", "only.xls", "-o", "sub", "club.rdt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(FileExists(work_.Path("only.xls")));
  EXPECT_TRUE(FileExists(work_.Path("sub/club-channels.xls")));
  EXPECT_FALSE(FileExists(work_.Path("sub/club-contacts.xls")));
}

// The summary shows the radio name's true characters as UTF-8, but no control character reaches
// the terminal raw: C0, DEL and C1 are written as escapes.
TEST_F(CommandLine, SummaryShowsTheTrueNameWithControlCharactersEscaped) {
  struct Case {
    const char* what;
    std::string stored;  // for the fixture builder
    std::string shown;
  };
  // An escape shows the character's code, not its UTF-8 bytes: C2 9B is U+009B and appears as
  // \x9b. The "just outside" row holds the neighbours that must pass unchanged: space, '~' and
  // U+00A0. A lone surrogate is not a character, so it appears as the replacement character EF BF
  // BD. In "\\x0dd" the escape is \x0d and the last d is the letter from the name.
  const Case cases[] = {
      {"Cyrillic, CJK, emoji", "\xD0\x9A\xD0\xBB\xC4\x80\xE4\xB8\x80 \xF0\x9F\x93\xBB",
       "\xD0\x9A\xD0\xBB\xC4\x80\xE4\xB8\x80 \xF0\x9F\x93\xBB"},
      {"an escape sequence", "\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
      {"tab, line feed, carriage return", "a\tb\nc\rd", "a\\x09b\\x0ac\\x0dd"},
      {"DEL and C1 (CSI, NEL)", "x\x7f\xC2\x9B\xC2\x85y", "x\\x7f\\x9b\\x85y"},
      {"the characters just outside", "\x20~\xC2\xA0", " ~\xC2\xA0"},
      {"a lone surrogate", "A\xED\xA0\xBD", "A\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    rdt::Description d = GoodCodeplug();
    d.radioName = c.stored;
    Codeplug("named.rdt", d);
    const ProgramRun run = Run({"--summary", "named.rdt"});
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_EQ(run.out, "Radio Name: " + c.shown + ", ID: 123456, 2 Contacts, 3 Channels.\n")
        << c.what;
  }
}

TEST_F(CommandLine, SummaryOnlyPrintsAndWritesNothing) {
  Codeplug("club.rdt");
  rdt::Description empty = GoodCodeplug();
  // Having no contacts is an error only for an export. A summary of the same codeplug still
  // succeeds and reports 0, and an empty radio name leaves its place in the line blank.
  empty.contacts.clear();
  empty.radioName = "";
  Codeplug("empty.rdt", empty);

  ProgramRun run = Run({"--summary", "club.rdt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kSummary);
  run = Run({"--summary", "empty.rdt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Radio Name: , ID: 123456, 0 Contacts, 3 Channels.\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(FilesIn(work_.Path()), (std::vector<std::string>{"club.rdt", "empty.rdt"}));
}

// One way for an input to be unusable. The function prepares a fresh folder, and the cause is the
// part of the message that tells this case from the others, which all share kLoadFailed.
struct BadInput {
  const char* what;
  std::function<void(const ScratchFolder&)> make;  // creates "bad.rdt" (or not)
  const char* cause;
};

TEST_F(CommandLine, BadInputGetsTheFixedTextAndItsCause) {
  // Built once and captured by reference in the lambdas below, so it has to outlive the loop that
  // calls them.
  const std::vector<std::uint8_t> good = rdt::BuildImage(GoodCodeplug());
  const std::vector<BadInput> cases = {
      {"missing", [](const ScratchFolder&) {}, "the file does not exist"},
      {"folder",
       [](const ScratchFolder& f) { std::filesystem::create_directory(f.Path("bad.rdt")); },
       "not a regular file"},
      {"empty", [](const ScratchFolder& f) { f.WriteText("bad.rdt", ""); }, "has 0 bytes"},
      {"short",
       [&](const ScratchFolder& f) {
         f.Write("bad.rdt", std::vector<unsigned char>(good.begin(), good.begin() + 1000));
       },
       "has 1000 bytes"},
      {"one byte short",
       [&](const ScratchFolder& f) {
         // The boundary case: the full image is 262709 bytes, so dropping the last one must be
         // refused and reported as 262708.
         f.Write("bad.rdt", std::vector<unsigned char>(good.begin(), good.end() - 1));
       },
       "has 262708 bytes"},
      {"wrong signature",
       [&](const ScratchFolder& f) {
         std::vector<unsigned char> bytes(good.begin(), good.end());
         // The length stays correct, so the size check passes and the refusal has to come from the
         // signature.
         bytes[10] = 2;  // two targets
         f.Write("bad.rdt", bytes);
       },
       "not the codeplug signature"},
  };
  for (const BadInput& c : cases) {
    // A new folder for each case keeps an earlier "bad.rdt" from turning the "missing" case into
    // another one. The program is started directly because Run is tied to work_.
    ScratchFolder folder;
    c.make(folder);
    const ProgramRun run = RunProgram(folder.Path(), {"bad.rdt"}, logs_.Path());
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_TRUE(Contains(run.err, std::string("bad.rdt: ") + kLoadFailed)) << run.err;
    EXPECT_TRUE(Contains(run.err, c.cause)) << c.what << ": " << run.err;
    // The input itself is the one entry allowed. In the "missing" case there is none, so the
    // folder must still be empty.
    const bool wroteNothing =
        FilesIn(folder.Path()).size() == (FileExists(folder.Path("bad.rdt")) ? 1u : 0u);
    EXPECT_TRUE(wroteNothing) << c.what;
  }
}

TEST_F(CommandLine, ACodeplugWithoutContactsExportsNothing) {
  rdt::Description d = GoodCodeplug();
  d.contacts.clear();
  Codeplug("club.rdt", d);
  ProgramRun run = Run({"club.rdt"});
  EXPECT_EQ(run.status, 1);
  // The channels are not written either, and the message says so rather than let the user look
  // for a channels workbook.
  EXPECT_EQ(run.err, std::string("VarnokDataExporter: club.rdt: ") + kNoContacts +
                         " Its 3 channels were not exported either.\n");
  EXPECT_EQ(FilesIn(work_.Path()), std::vector<std::string>{"club.rdt"});

  // The contacts are already gone, so this codeplug has nothing at all. The sentence about
  // channels must then disappear rather than speak of 0 channels.
  d.channels.clear();
  Codeplug("bare.rdt", d);
  run = Run({"bare.rdt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, std::string("VarnokDataExporter: bare.rdt: ") + kNoContacts + "\n");
}

TEST_F(CommandLine, ExistingWorkbooksAreReplacedOnlyWithForce) {
  // Either workbook alone is enough to refuse the pair. In the first two rows the other path is
  // free, and it must stay free.
  const std::vector<std::vector<std::string>> existing = {
      {"club-contacts.xls"}, {"club-channels.xls"}, {"club-contacts.xls", "club-channels.xls"}};
  for (const auto& names : existing) {
    ScratchFolder folder;
    std::string error;
    ASSERT_TRUE(rdt::WriteRdtFile(folder.Path("club.rdt"), GoodCodeplug(), &error));
    for (const std::string& name : names) folder.WriteText(name, "keep me");
    // Taken before the first run, so the comparison after the refusal also catches a new partner
    // file or a leftover temporary one.
    const std::vector<std::string> before = FilesIn(folder.Path());

    ProgramRun run = RunProgram(folder.Path(), {"club.rdt"}, logs_.Path());
    EXPECT_EQ(run.status, 1);
    for (const std::string& name : names) {
      // Checked for each name, so when both workbooks exist the message must mention both and not
      // stop at the first.
      EXPECT_TRUE(Contains(run.err, name + ": already exists")) << run.err;
      EXPECT_EQ(ReadFileText(folder.Path(name)), "keep me");
    }
    EXPECT_EQ(FilesIn(folder.Path()), before) << "a refusal writes nothing";

    // Runs on the folder as the refusal left it, with the old text still in place. Reading both
    // files back as workbooks shows that they were really replaced or created.
    run = RunProgram(folder.Path(), {"--force", "club.rdt"}, logs_.Path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(DumpWorkbook(folder.Path("club-contacts.xls")).ok);
    EXPECT_TRUE(DumpWorkbook(folder.Path("club-channels.xls")).ok);
  }
}

TEST_F(CommandLine, BothOutputsInOneFileAreRefused) {
  Codeplug("club.rdt");
  std::filesystem::create_directory(work_.Path("sub"));
  work_.WriteText("taken.xls", "keep me");
  // The target is relative, so it resolves against the folder that holds the link and leads to the
  // "taken.xls" beside it.
  std::filesystem::create_symlink("taken.xls", work_.Path("link.xls"));
  // Four ways to name one file twice: the same text, a detour through "sub", the scratch folder's
  // path against a relative name, and a symbolic link. Comparing the arguments as text would catch
  // only the first. The last row adds -f because its target exists, so the refusal must be about
  // the shared file and not about replacing one.
  const std::vector<Args> cases = {
      {"--contacts", "same.xls", "--channels", "same.xls"},
      {"--contacts", "same.xls", "--channels", "./sub/../same.xls"},
      {"--contacts", "same.xls", "--channels", work_.Path("same.xls")},
      {"-f", "--contacts", "taken.xls", "--channels", "link.xls"},
  };
  for (Args args : cases) {
    args.push_back("club.rdt");
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.status, 1) << args[1];
    EXPECT_TRUE(Contains(run.err, "same file")) << run.err;
  }
  // No "same.xls" may appear, not even from the first of the two outputs.
  EXPECT_EQ(FilesIn(work_.Path()),
            (std::vector<std::string>{"club.rdt", "link.xls", "sub", "taken.xls"}));
  EXPECT_EQ(ReadFileText(work_.Path("taken.xls")), "keep me");
}

TEST_F(CommandLine, TheCodeplugItselfIsNeverReplaced) {
  Codeplug("club.rdt");
  const std::string before = ReadFileText(work_.Path("club.rdt"));
  // "./club.rdt" and "club.rdt" differ as text but are one file, and --force gives no leave to
  // overwrite the input. The contacts output has its default name and could be written, yet the
  // final listing shows that it must not be.
  const ProgramRun run = Run({"--force", "--channels", "./club.rdt", "club.rdt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(ReadFileText(work_.Path("club.rdt")), before);
  EXPECT_EQ(FilesIn(work_.Path()), std::vector<std::string>{"club.rdt"});
}

TEST_F(CommandLine, AFailedWriteNamesThePathAndTheReason) {
  Codeplug("club.rdt");
  work_.WriteText("plain-file", "");
  // A folder standing where the contacts workbook should go. It matters only to the last case,
  // since the other two send their output elsewhere with -o.
  std::filesystem::create_directory(work_.Path("club-contacts.xls"));
  // The first row expects a message for each workbook, not just for the first that fails. The last
  // row needs -f to get past the check for existing outputs and reach the write error itself.
  const std::vector<std::pair<Args, std::vector<std::string>>> cases = {
      {{"-o", "missing", "club.rdt"},
       {"missing/club-contacts.xls: cannot write the workbook: the folder missing does not exist",
        "missing/club-channels.xls: cannot write the workbook: the folder missing does not exist"}},
      {{"-o", "plain-file", "club.rdt"}, {"plain-file/club-contacts.xls", "is not a folder"}},
      {{"-f", "club.rdt"}, {"club-contacts.xls: cannot write the workbook: Is a directory"}},
  };
  for (const auto& [args, messages] : cases) {
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.status, 1) << args[1];
    for (const std::string& message : messages) EXPECT_TRUE(Contains(run.err, message)) << run.err;
  }
  // A missing output folder is reported, never created.
  EXPECT_FALSE(FileExists(work_.Path("missing")));
}

TEST_F(CommandLine, AnUnwritableFolderIsNamedAsSuch) {
  Codeplug("club.rdt");
  std::filesystem::create_directory(work_.Path("locked"));
  std::filesystem::create_directory(work_.Path("open"));
  // Everyone may read the codeplug and write the logs and "open"; nobody may write "locked".
  for (const std::string& folder : {work_.Path(), logs_.Path(), work_.Path("open")})
    std::filesystem::permissions(folder, std::filesystem::perms::all);
  // Read and enter without write, for the owner and for others, so the run can reach the folder
  // but cannot create anything in it.
  std::filesystem::permissions(work_.Path("locked"), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec |
                                                         std::filesystem::perms::others_read |
                                                         std::filesystem::perms::others_exec);
  // Runs as "nobody" when the tests run as root, who may write into any folder.
  EXPECT_EQ(RunUnprivileged([&] { return Run({"-o", "open", "club.rdt"}).status; }), 0);
  // The successful run into "open" just before shows that the codeplug, the logs and the program
  // are all within reach of this user, so a failure here comes from "locked" alone. Only the
  // status number comes back, so the message is read from the log file.
  const int status = RunUnprivileged([&] { return Run({"-o", "locked", "club.rdt"}).status; });
  const std::string err = ReadFileText(logs_.Path("stderr.txt"));
  // Write permission is restored before the checks, so the owner can again remove anything inside
  // the folder, whatever the checks find.
  std::filesystem::permissions(work_.Path("locked"), std::filesystem::perms::owner_all);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(Contains(err, "the folder locked is not writable")) << err;
  EXPECT_EQ(FilesIn(work_.Path("locked")), std::vector<std::string>{});
}

TEST_F(CommandLine, SeveralInputsGoOnAfterAFailure) {
  Codeplug("one.rdt");
  work_.WriteText("bad.rdt", "not a codeplug");
  Codeplug("two.rdt");
  // The bad file stands in the middle, so "two.rdt" shows that the run continues, while the status
  // still reports the one failure.
  const ProgramRun run = Run({"one.rdt", "bad.rdt", "two.rdt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, std::string("bad.rdt: ") + kLoadFailed)) << run.err;
  // With several inputs each summary starts with its file's name. The failed input leaves no trace
  // on standard output, so the two good blocks follow each other directly.
  EXPECT_EQ(run.out, std::string("one.rdt: ") + kSummary +
                         "Contacts workbook written: one-contacts.xls\n"
                         "Channels workbook written: one-channels.xls\n"
                         "two.rdt: " +
                         kSummary +
                         "Contacts workbook written: two-contacts.xls\n"
                         "Channels workbook written: two-channels.xls\n");
  ExpectBothWorkbooks("one-contacts.xls", "one-channels.xls");
  ExpectBothWorkbooks("two-contacts.xls", "two-channels.xls");

  // The workbooks from the first run still exist and --force is absent, yet this succeeds, because
  // a summary has no outputs to protect.
  const ProgramRun again = Run({"--summary", "one.rdt", "two.rdt"});
  EXPECT_EQ(again.status, 0);
}

TEST_F(CommandLine, UsageErrorsExitWithTwoAndWriteNothing) {
  Codeplug("one.rdt");
  Codeplug("two.rdt");
  // Status 2 is for a command line that makes no sense, against 1 for a conversion that failed. An
  // empty value, "--out-dir=", counts as a missing one. Named outputs are limited to one input, as
  // two would have to share the same file.
  const std::vector<std::pair<Args, std::string>> cases = {
      {{"--bogus", "one.rdt"}, "unknown option '--bogus'"},
      {{"-x", "one.rdt"}, "unknown option '-x'"},
      {{"one.rdt", "-o"}, "option '-o' needs a value"},
      {{"one.rdt", "--contacts"}, "option '--contacts' needs a value"},
      {{"--out-dir=", "one.rdt"}, "option '--out-dir' needs a value"},
      {{"--force=yes", "one.rdt"}, "option '--force' takes no value"},
      {{"--contacts", "c.xls", "one.rdt", "two.rdt"}, "exactly one codeplug file"},
      {{"--channels=c.xls", "one.rdt", "two.rdt"}, "exactly one codeplug file"},
      {{"-f"}, "no codeplug file given"},
  };
  for (const auto& [args, message] : cases) {
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.status, 2) << (args.empty() ? "no arguments" : args[0]);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, message)) << run.err;
  }
  EXPECT_EQ(FilesIn(work_.Path()), (std::vector<std::string>{"one.rdt", "two.rdt"}));
}

// Without arguments the program opens the window when it has one; without one (or without a
// display) it must still fail with a message and write nothing.
TEST_F(CommandLine, NoArgumentsIsNotAConversion) {
  const ProgramRun run = Run({});
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err, "");
  EXPECT_TRUE(FilesIn(work_.Path()).empty());
}

// --open is an ordinary option: anywhere among the arguments, with at most one file, and a usage
// error for what cannot go with it. The tests run without a display, so a window request ends in
// the no-display message and exit 2, and never in a conversion.
TEST_F(CommandLine, OpenIsAnOrdinaryOption) {
  Codeplug("club.rdt");
  Codeplug("home.rdt");
  struct Case {
    Args args;
    int status;
    std::string err;  // a part of standard error; "" for none at all
  };
  // The refused combinations also end in status 2, so the message is what tells them from a window
  // request. "--open=club.rdt" is an error because the file is a separate argument and not the
  // option's value. Help and version take precedence over --open and succeed without a display.
  const Case cases[] = {
      {{"--open", "club.rdt"}, 2, "no display is available"},
      {{"club.rdt", "--open"}, 2, "no display is available"},
      {{"--open"}, 2, "no display is available"},
      {{"--open", "--", "club.rdt"}, 2, "no display is available"},
      {{"--force", "--open", "club.rdt"}, 2, "--open cannot be combined with --force"},
      {{"--open", "--summary", "club.rdt"}, 2, "--open cannot be combined with --summary"},
      {{"--open", "-o", "out", "club.rdt"}, 2, "--open cannot be combined with --out-dir"},
      {{"--open", "--contacts", "c.xls", "club.rdt"}, 2, "cannot be combined with --contacts"},
      {{"--open", "club.rdt", "home.rdt"}, 2, "--open takes at most one codeplug file"},
      {{"--open=club.rdt"}, 2, "option '--open' takes no value"},
      {{"--open", "--help"}, 0, ""},
      {{"--open", "--version"}, 0, ""},
  };
  for (const Case& c : cases) {
    const ProgramRun run = Run(c.args);
    const std::string what = c.args[0] + " " + c.args.back();
    EXPECT_EQ(run.status, c.status) << what << ": " << run.err;
    // Every string contains the empty string, so a case that expects silence needs an exact
    // comparison instead of Contains.
    if (c.err.empty())
      EXPECT_EQ(run.err, "") << what;
    else
      EXPECT_TRUE(Contains(run.err, c.err)) << what << " gave: " << run.err;
    EXPECT_FALSE(Contains(run.err, "unknown option")) << what;
    EXPECT_EQ(FilesIn(work_.Path()), (Args{"club.rdt", "home.rdt"})) << what;
  }
  // Searching backwards from position 0 can match only at the start, so this tests that the output
  // begins with the text.
  EXPECT_EQ(Run({"--open", "--help"}).out.rfind("Usage: VarnokDataExporter", 0), 0u);
}

TEST_F(CommandLine, DoubleDashEndsTheOptions) {
  // A file name that looks like an option: without the "--" in front, "-f.rdt" would be read as a
  // group of short options beginning with -f.
  Codeplug("-f.rdt");
  ProgramRun run = Run({"--", "-f.rdt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(FileExists(work_.Path("-f-contacts.xls")));
  EXPECT_TRUE(FileExists(work_.Path("-f-channels.xls")));

  // Only the first "--" is special. The second is taken as the name of a file that does not exist,
  // so the result is a load failure with status 1, not a usage error with status 2.
  run = Run({"--", "--"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, std::string("--: ") + kLoadFailed)) << run.err;
}

TEST_F(CommandLine, HelpAndVersion) {
  // In the last row the unknown option after -h must not matter: the help is printed and the
  // status is 0, not 2.
  for (const Args& args : std::vector<Args>{{"--help"}, {"-h"}, {"-h", "--bogus"}}) {
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: VarnokDataExporter [OPTIONS] FILE.rdt...\n", 0), 0u);
    EXPECT_TRUE(Contains(run.out, "--out-dir"));
    EXPECT_EQ(run.err, "");
  }
  // "club.rdt" is never created in this test, so the last row also shows that -V does not touch
  // the input.
  for (const Args& args : std::vector<Args>{{"--version"}, {"-V"}, {"-V", "club.rdt"}}) {
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "VarnokDataExporter 1.0.0.1\n"
              "VarnokDataExporter Application, VarnokDataExporter MFC Application (file version "
              "1, 0, 0, 1, product version 1, 0, 0, 1)\n"
              "Copyright (C) 2026 The VarnokDataExporter authors.\n"
              "License Expat (MIT): <https://spdx.org/licenses/MIT.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
    EXPECT_EQ(run.err, "");
  }
  // The holder and the licence printed are those the package declares.
  const std::string copyright = ReadFileText(COPYRIGHT_FILE);
  EXPECT_TRUE(Contains(copyright,
                       "Files: *\nCopyright: 2026 The VarnokDataExporter authors\n"
                       "License: Expat\n"));
}

}  // namespace

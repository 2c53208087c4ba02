// The per-system file layer through its interface: what ReadFileStart reports for each kind of
// path, and how a staged output reaches (or never reaches) its target.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "os/input_file.h"
#include "os/output_file.h"
#include "os/path_facts.h"
#include "tests/support/scratch_folder.h"

namespace {

// Eight bytes: more than the small buffers below hold and fewer than the large one.
const std::vector<std::uint8_t> kBytes = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(ReadFileStart, ReportsTheKindOfPathBeforeReading) {
  ScratchFolder dir;
  const std::string file = dir.Write("file.bin", kBytes);
  std::filesystem::create_directory(dir.Path("folder"));
  // The expected outcome for one path: its error, and whether a size can be given for it.
  struct Case {
    std::string path;
    FileError error;
    bool size_known;
  };
  const Case cases[] = {
      {file, FileError::kNone, true},
      {dir.Path("missing.bin"), FileError::kNotFound, false},
      {dir.Path("folder"), FileError::kNotRegular, false},
  };
  for (const Case& c : cases) {
    // Half the size of the regular file, so kNone is also expected when only part of the file
    // fits.
    std::uint8_t buffer[4] = {};
    const InputFileFacts facts = ReadFileStart(c.path, buffer, sizeof buffer);
    EXPECT_EQ(facts.error, c.error) << c.path;
    EXPECT_EQ(facts.size_known, c.size_known) << c.path;
  }
}

TEST(ReadFileStart, CopiesAtMostTheCapacityAndGivesTheWholeSize) {
  ScratchFolder dir;
  const std::string file = dir.Write("file.bin", kBytes);
  std::uint8_t small[3] = {};
  // With room for 3 of the 8 bytes, bytes_read is 3 while size still gives 8, which is how a
  // caller can tell that the file goes on.
  InputFileFacts facts = ReadFileStart(file, small, sizeof small);
  EXPECT_EQ(facts.bytes_read, 3u);
  EXPECT_EQ(facts.size, kBytes.size());
  EXPECT_EQ(std::vector<std::uint8_t>(small, small + 3), std::vector<std::uint8_t>({1, 2, 3}));

  std::uint8_t large[32] = {};
  // Asking for 32 bytes of an 8-byte file is no error; bytes_read stops at the file's end.
  facts = ReadFileStart(file, large, sizeof large);
  EXPECT_EQ(facts.error, FileError::kNone);
  EXPECT_EQ(facts.bytes_read, kBytes.size());
}

// One target goes through both endings: a staged output that is dropped, then one that is
// published over the same old file.
TEST(OutputFile, PublishesOnlyWhatWasStagedAndDiscardLeavesTheTarget) {
  ScratchFolder dir;
  const std::string target = dir.WriteText("out.bin", "old");
  {
    // The inner block makes the destructor run before the target is checked.
    OutputFile discarded;
    ASSERT_EQ(discarded.Stage(target, ReplaceRule::kReplace), FileError::kNone);
    ASSERT_EQ(discarded.Write(kBytes.data(), kBytes.size()), FileError::kNone);
  }  // destroyed without Publish
  EXPECT_EQ(ReadFileText(target), "old");
  // The listing shows that the staged data left no extra file in the folder.
  EXPECT_EQ(dir.Listing(), std::vector<std::string>({"out.bin"}));

  OutputFile file;
  ASSERT_EQ(file.Stage(target, ReplaceRule::kReplace), FileError::kNone);
  // Two writes of two bytes follow one another in the file: 1, 2 and then 0, 0.
  ASSERT_EQ(file.Write(kBytes.data(), 2), FileError::kNone);
  const std::uint8_t zeros[2] = {};
  ASSERT_EQ(file.Write(zeros, 2), FileError::kNone);
  ASSERT_EQ(file.Publish(), FileError::kNone);
  EXPECT_FALSE(file.IsStaged());
  // The length is given because the text holds zero bytes; without it the string would end after
  // "\x01\x02".
  EXPECT_EQ(ReadFileText(target), std::string("\x01\x02\x00\x00", 4));
  EXPECT_EQ(dir.Listing(), std::vector<std::string>({"out.bin"}));
}

// The rule is tested at both moments: a file present when staging, and one that turns up before
// publishing.
TEST(OutputFile, NoReplaceRefusesAnythingAtTheTarget) {
  ScratchFolder dir;
  const std::string taken = dir.WriteText("taken.bin", "keep");
  OutputFile file;
  EXPECT_EQ(file.Stage(taken, ReplaceRule::kNoReplace), FileError::kExists);
  EXPECT_EQ(ReadFileText(taken), "keep");

  const std::string fresh = dir.Path("fresh.bin");
  // The same object is staged again after its refusal, so a failed Stage must leave it usable.
  ASSERT_EQ(file.Stage(fresh, ReplaceRule::kNoReplace), FileError::kNone);
  // Something appears at the target while the file is staged: publishing must not replace it.
  dir.WriteText("fresh.bin", "theirs");
  EXPECT_EQ(file.Publish(), FileError::kExists);
  EXPECT_EQ(ReadFileText(fresh), "theirs");
  // Neither the refused stage nor the refused publish may leave a file of its own behind.
  EXPECT_EQ(dir.Listing(), std::vector<std::string>({"fresh.bin", "taken.bin"}));
}

TEST(OutputFile, RefusesAFolderAndAMissingFolder) {
  ScratchFolder dir;
  std::filesystem::create_directory(dir.Path("folder"));
  OutputFile file;
  // Permission to replace covers files alone; a folder at the target is refused even under
  // kReplace.
  EXPECT_EQ(file.Stage(dir.Path("folder"), ReplaceRule::kReplace), FileError::kNotRegular);
  EXPECT_EQ(file.Stage(dir.Path("missing/out.bin"), ReplaceRule::kReplace), FileError::kNotFound);
  // After a failure there must be a text to show, though its wording is left open because it
  // depends on the system.
  EXPECT_FALSE(file.SystemText().empty());
  EXPECT_FALSE(file.IsStaged());
}

TEST(PathFacts, NamesTheFolderProblemOfAnOutput) {
  ScratchFolder dir;
  std::filesystem::create_directory(dir.Path("folder"));
  const std::string file = dir.WriteText("file.txt", "x");
  // An empty text means no problem. The output itself need not exist, just the folder it goes
  // into.
  EXPECT_EQ(OutputFolderProblem(dir.Path("out.xls")), "");
  EXPECT_EQ(OutputFolderProblem(dir.Path("missing/out.xls")),
            "the folder " + dir.Path("missing") + " does not exist");
  // A regular file stands where the folder should be, which must be told apart from a folder that
  // is missing.
  EXPECT_EQ(OutputFolderProblem(file + "/out.xls"), file + " is not a folder");
  // The path as a whole is a folder, so it cannot be an output although its parent exists.
  EXPECT_NE(OutputFolderProblem(dir.Path("folder")), "");
  // Two spellings of one file must count as the same, so comparing the path texts would not be
  // enough. The detour goes through "folder", which is why that was created above.
  EXPECT_TRUE(IsSameFile(file, dir.Path("folder/../file.txt")));
  // One of the two paths does not exist, and the answer must then be false.
  EXPECT_FALSE(IsSameFile(file, dir.Path("out.xls")));
  EXPECT_TRUE(PathExists(file));
  EXPECT_FALSE(PathExists(dir.Path("out.xls")));
}

}  // namespace

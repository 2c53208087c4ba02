// The memory system (the web build's os/ backend): files become visible at their paths only when
// published, under the same rules as on a disk, and a unit that fails changes no path.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "os/input_file.h"
#include "os/memory_files.h"
#include "os/output_file.h"
#include "os/publish.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The files live in one store shared by the whole process, so it is emptied before and after each
// test; otherwise one test's files would show up in the next.
class MemorySystem : public ::testing::Test {
 protected:
  void SetUp() override { RemoveAllMemoryFiles(); }
  void TearDown() override { RemoveAllMemoryFiles(); }

  // Gives a copy of the contents. A missing file and an empty one both come back as no bytes, so
  // absence is checked with Exists.
  static Bytes At(const std::string& path) {
    const Bytes* file = FindMemoryFile(path);
    return file != nullptr ? *file : Bytes{};
  }
  static bool Exists(const std::string& path) { return FindMemoryFile(path) != nullptr; }
};

TEST_F(MemorySystem, AStagedFileAppearsOnlyWhenPublished) {
  OutputFile file;
  // No folder "out" is made first: a path in memory needs none, unlike on a disk.
  ASSERT_EQ(file.Stage("out/a.xls", ReplaceRule::kNoReplace), FileError::kNone);
  const std::uint8_t data[] = {1, 2, 3};
  ASSERT_EQ(file.Write(data, 3), FileError::kNone);
  const std::uint8_t zeros[2] = {};
  ASSERT_EQ(file.Write(zeros, 2), FileError::kNone);
  EXPECT_FALSE(Exists("out/a.xls"));
  ASSERT_EQ(file.Publish(), FileError::kNone);
  // Both writes in order: 1, 2, 3 from the first and two zeros from the second.
  EXPECT_EQ(At("out/a.xls"), (Bytes{1, 2, 3, 0, 0}));
  EXPECT_FALSE(file.IsStaged());

  OutputFile discarded;
  ASSERT_EQ(discarded.Stage("out/b.xls", ReplaceRule::kReplace), FileError::kNone);
  discarded.Write(data, 3);
  // Drops the staged bytes by an explicit call, where the disk test leaves it to the destructor.
  discarded.Discard();
  EXPECT_FALSE(Exists("out/b.xls"));
}

TEST_F(MemorySystem, TheReplaceRuleHoldsAtStageAndAtPublish) {
  StoreMemoryFile("a.xls", {9});
  OutputFile refused;
  EXPECT_EQ(refused.Stage("a.xls", ReplaceRule::kNoReplace), FileError::kExists);
  // A refused stage must leave nothing that could be published later.
  EXPECT_FALSE(refused.IsStaged());

  // A file that appears between staging and publishing is not replaced either.
  OutputFile late;
  ASSERT_EQ(late.Stage("b.xls", ReplaceRule::kNoReplace), FileError::kNone);
  StoreMemoryFile("b.xls", {7});
  EXPECT_EQ(late.Publish(), FileError::kExists);
  EXPECT_EQ(At("b.xls"), Bytes{7});

  OutputFile replacing;
  // The same path that was refused above is accepted under kReplace, and its 9 gives way to the 5.
  ASSERT_EQ(replacing.Stage("a.xls", ReplaceRule::kReplace), FileError::kNone);
  const std::uint8_t data[] = {5};
  replacing.Write(data, 1);
  ASSERT_EQ(replacing.Publish(), FileError::kNone);
  EXPECT_EQ(At("a.xls"), Bytes{5});
}

TEST_F(MemorySystem, AUnitThatFailsChangesNoPath) {
  StoreMemoryFile("old.xls", {1, 1});
  const Bytes first = {2, 2};
  const Bytes second = {3, 3};
  // The second target appears after both were staged: the first target gets its old file back,
  // and a target that was empty is empty again.
  for (const char* firstPath : {"old.xls", "new.xls"}) {
    OutputFile a;
    OutputFile b;
    ASSERT_EQ(a.Stage(firstPath, ReplaceRule::kReplace), FileError::kNone);
    ASSERT_EQ(b.Stage("taken.xls", ReplaceRule::kNoReplace), FileError::kNone);
    a.Write(first.data(), first.size());
    b.Write(second.data(), second.size());
    StoreMemoryFile("taken.xls", {4});
    // The order in the array is the order of the unit, so index 1 stands for the file meant for
    // "taken.xls".
    OutputFile* const files[] = {&a, &b};
    // Starts at a value that is no index of the two files, so the 1 expected below must have been
    // set by PublishStaged.
    std::size_t failed = 9;
    EXPECT_EQ(PublishStaged(files, &failed), FileError::kExists) << firstPath;
    EXPECT_EQ(failed, 1u);
    EXPECT_EQ(At("old.xls"), (Bytes{1, 1})) << firstPath;
    // Counts mainly in the second round, where this path was the first target and has to be empty
    // again.
    EXPECT_FALSE(Exists("new.xls")) << firstPath;
    EXPECT_EQ(At("taken.xls"), Bytes{4});
    // Removed so that the next round can stage this path again under kNoReplace.
    RemoveMemoryFile("taken.xls");
  }

  const FileToPublish unit[] = {{"old.xls", first}, {"two.xls", second}};
  // The same undisturbed kind of unit goes through, over one old file and one empty path. Null is
  // passed for the failures, as the caller does not ask for them.
  ASSERT_TRUE(PublishFiles(unit, ReplaceRule::kReplace, nullptr));
  EXPECT_EQ(At("old.xls"), first);
  EXPECT_EQ(At("two.xls"), second);
}

TEST_F(MemorySystem, ReadingTheStartOfAFile) {
  StoreMemoryFile("in.rdt", {1, 2, 3, 4});
  std::uint8_t buffer[8] = {};
  // Room for 3 of the 4 bytes: three are copied, the size still says 4, and buffer[2] holds the
  // last one copied.
  InputFileFacts facts = ReadFileStart("in.rdt", buffer, 3);
  EXPECT_EQ(facts.error, FileError::kNone);
  EXPECT_EQ(facts.bytes_read, 3u);
  EXPECT_EQ(facts.size, 4u);
  EXPECT_EQ(buffer[2], 3);
  facts = ReadFileStart("in.rdt", buffer, 8);
  EXPECT_EQ(facts.bytes_read, 4u);
  // The facts of a missing file must report zero bytes, even though the buffer still holds those
  // of the read before.
  facts = ReadFileStart("missing.rdt", buffer, 8);
  EXPECT_EQ(facts.error, FileError::kNotFound);
  EXPECT_EQ(facts.bytes_read, 0u);
}

}  // namespace

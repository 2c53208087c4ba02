// Saving into memory and to files: the document in memory is the file's, it lands at the path
// whole, and failures leave the path (or the memory) as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/scratch_folder.h"
#include "tests/xls/biff_test_support.h"
#include "xls/workbook.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so each starts with its own scratch folder and
// can compare the whole listing with the files it made.
class SaveTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return dir_.Path(name); }

  static Bytes ReadFile(const std::string& path) {
    // Binary mode keeps line-end translation away from the bytes. A file that cannot be opened
    // reads as empty, which IsCompoundDocument then rejects.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::vector<std::string> Entries() const { return dir_.Listing(); }

  static void Fill(XlsWorkbook& workbook, std::int32_t rows) {
    // CreateSheets starts the workbook over, so Fill also drops whatever the workbook held before.
    workbook.CreateSheets(1);
    for (std::int32_t r = 0; r < rows; ++r) {
      workbook.SheetAt(0)->CellAt(r, 0)->SetText(Numbered("name ", r).c_str());
      workbook.SheetAt(0)->CellAt(r, 1)->SetInt(r);
    }
  }

  static bool IsCompoundDocument(const Bytes& file) {
    const Bytes signature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    // The size is tested first so that the signature comparison cannot run past the end of a short
    // file. A compound document with 512-byte sectors is a whole number of them long.
    return file.size() >= 512 && file.size() % 512 == 0 &&
           std::equal(signature.begin(), signature.end(), file.begin());
  }

  ScratchFolder dir_;
};

TEST_F(SaveTest, SavesACompleteDocumentAndOnlyThat) {
  XlsWorkbook workbook;
  Fill(workbook, 10);
  ASSERT_TRUE(workbook.SaveToFile(PathOf("small.xls").c_str()));
  // Complete on disk before the workbook is closed or destroyed.
  EXPECT_TRUE(IsCompoundDocument(ReadFile(PathOf("small.xls"))));
  // The full listing is compared so that a temporary file left behind by the save would show up.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"small.xls"}));
}

TEST_F(SaveTest, SavingToTwoPathsInTurnLeavesTwoDocuments) {
  XlsWorkbook workbook;
  Fill(workbook, 400);  // a stream above the small-stream limit of the document
  ASSERT_TRUE(workbook.SaveToFile(PathOf("first.xls").c_str()));
  // Changed between the saves, so the two files must differ and the first must keep the earlier
  // state.
  workbook.SheetAt(0)->CellAt(0, 5)->SetText("only in the second");
  ASSERT_TRUE(workbook.SaveToFile(PathOf("second.xls").c_str()));
  const Bytes first = ReadFile(PathOf("first.xls"));
  const Bytes second = ReadFile(PathOf("second.xls"));
  EXPECT_TRUE(IsCompoundDocument(first));
  EXPECT_TRUE(IsCompoundDocument(second));
  EXPECT_NE(first, second);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"first.xls", "second.xls"}));
}

// Building the stream must not leave state behind in the workbook: string counts or positions
// carried over from the first save would change the second file.
TEST_F(SaveTest, SavingTheSameWorkbookTwiceGivesTheSameFile) {
  XlsWorkbook workbook;
  Fill(workbook, 50);
  ASSERT_TRUE(workbook.SaveToFile(PathOf("a.xls").c_str()));
  const Bytes once = ReadFile(PathOf("a.xls"));
  ASSERT_TRUE(workbook.SaveToFile(PathOf("a.xls").c_str()));
  EXPECT_EQ(ReadFile(PathOf("a.xls")), once);
}

TEST_F(SaveTest, ReplacesAnExistingFile) {
  const std::string path = PathOf("old.xls");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the save. Its 100000 bytes are more than three rows need, so an old tail left in
  // place would show in the size.
  std::ofstream(path, std::ios::binary) << std::string(100000, 'o');
  XlsWorkbook workbook;
  Fill(workbook, 3);
  ASSERT_TRUE(workbook.SaveToFile(path.c_str()));
  const Bytes file = ReadFile(path);
  EXPECT_TRUE(IsCompoundDocument(file));
  EXPECT_LT(file.size(), 100000u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"old.xls"}));
}

// Without leave to replace, a file at the path is kept and the reason says so; a free path
// still receives the workbook.
TEST_F(SaveTest, NoReplaceKeepsAnExistingFile) {
  const std::string taken = PathOf("taken.xls");
  std::ofstream(taken, std::ios::binary) << "theirs";
  XlsWorkbook workbook;
  Fill(workbook, 3);
  workbook.SetReplaceRule(ReplaceRule::kNoReplace);
  EXPECT_FALSE(workbook.SaveToFile(taken.c_str()));
  // The reason is read straight after the failed call, before another save can replace it.
  EXPECT_EQ(workbook.LastError().error, FileError::kExists);
  EXPECT_EQ(ReadFile(taken), (Bytes{'t', 'h', 'e', 'i', 'r', 's'}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"taken.xls"}));

  // The same workbook, with the rule still set, can be saved elsewhere after the refusal.
  ASSERT_TRUE(workbook.SaveToFile(PathOf("free.xls").c_str()));
  EXPECT_TRUE(IsCompoundDocument(ReadFile(PathOf("free.xls"))));
}

TEST_F(SaveTest, MissingFolderGivesFalseAndCreatesNothing) {
  XlsWorkbook workbook;
  Fill(workbook, 3);
  // The save does not create missing parent folders; it fails and leaves the scratch folder empty.
  EXPECT_FALSE(workbook.SaveToFile(PathOf("missing/out.xls").c_str()));
  EXPECT_FALSE(fs::exists(dir_.Path("missing")));
  EXPECT_TRUE(Entries().empty());
}

// Nothing to write: the file already there is kept as it was.
TEST_F(SaveTest, WorkbookWithoutSheetsKeepsTheExistingFile) {
  const std::string path = PathOf("keep.xls");
  std::ofstream(path, std::ios::binary) << "precious";
  // CreateSheets is not called, so there is no sheet to write, and the save has to fail before it
  // touches the file at the path.
  XlsWorkbook workbook;
  EXPECT_FALSE(workbook.SaveToFile(path.c_str()));
  EXPECT_EQ(ReadFile(path), (Bytes{'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"keep.xls"}));
  // A null path is refused with false as well.
  EXPECT_FALSE(workbook.SaveToFile(nullptr));
}

// The bytes in memory are the file's bytes; a second workbook follows the first in the same
// sink, and one without sheets adds nothing.
TEST_F(SaveTest, MemoryHoldsTheFilesBytes) {
  XlsWorkbook workbook;
  Fill(workbook, 400);
  ASSERT_TRUE(workbook.SaveToFile(PathOf("book.xls").c_str()));
  const Bytes file = ReadFile(PathOf("book.xls"));
  ByteSink sink;
  ASSERT_TRUE(workbook.SaveToSink(&sink));
  EXPECT_EQ(Bytes(sink.Data(), sink.Data() + sink.Size()), file);

  XlsWorkbook small;
  Fill(small, 2);
  ASSERT_TRUE(small.SaveToSink(&sink));
  ASSERT_EQ(sink.Size() > file.size(), true);
  EXPECT_TRUE(IsCompoundDocument(Bytes(sink.Data() + file.size(), sink.Data() + sink.Size())));

  const std::size_t before = sink.Size();
  XlsWorkbook empty;
  EXPECT_FALSE(empty.SaveToSink(&sink));
  EXPECT_EQ(sink.Size(), before);
  EXPECT_EQ(empty.LastError().error, FileError::kNone);
}

}  // namespace

// Safe replacement: a file reaches its path complete, or the path stays as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "os/publish.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/unprivileged.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Pattern(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

FileError Save(const std::string& path, const Bytes& bytes) {
  const FileToPublish file{path, bytes};
  std::vector<FileFailure> failures;
  if (PublishFiles({&file, 1}, ReplaceRule::kReplace, &failures)) return FileError::kNone;
  return failures.at(0).error;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(PublishReplace, ExistingFileIsReplacedCompletely) {
  ScratchFolder folder;
  const std::string path = folder.Path("book.xls");
  ASSERT_EQ(Save(path, Pattern(300000, 2)), FileError::kNone);  // a larger old file
  const Bytes bytes = Pattern(700, 3);
  ASSERT_EQ(Save(path, bytes), FileError::kNone);
  EXPECT_EQ(ReadFileText(path), Text(bytes)) << "something of the old file survived";
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"book.xls"});
}

TEST(PublishReplace, KeepsPermissionsOfReplacedFile) {
  ScratchFolder folder;
  const std::string path = folder.Path("book.xls");
  WriteBytes(path, Bytes(10, 'x'));
  ASSERT_EQ(chmod(path.c_str(), 0604), 0);
  ASSERT_EQ(Save(path, Pattern(10, 4)), FileError::kNone);
  EXPECT_EQ(ModeOf(path), 0604u);
}

TEST(PublishReplace, NewFileGetsModeFromUmask) {
  struct Case {
    mode_t umask_value;
    mode_t expected;
  };
  for (const Case& c : {Case{022, 0644}, Case{027, 0640}, Case{0, 0666}}) {
    ScratchFolder folder;
    const std::string path = folder.Path("book.xls");
    const mode_t old = umask(c.umask_value);
    const FileError saved = Save(path, Pattern(10, 5));
    umask(old);
    ASSERT_EQ(saved, FileError::kNone);
    EXPECT_EQ(ModeOf(path), c.expected) << "umask " << std::oct << c.umask_value;
  }
}

TEST(PublishReplace, SymbolicLinkKeepsPointingAtTheReplacedFile) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("real"));
  const std::string real = folder.Path("real/book.xls");
  const std::string link = folder.Path("link.xls");
  WriteBytes(real, Bytes(10, 'x'));
  std::filesystem::create_symlink(real, link);
  const Bytes bytes = Pattern(100, 6);
  ASSERT_EQ(Save(link, bytes), FileError::kNone);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFileText(real), Text(bytes));
  EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"link.xls", "real"}));
}

// Refused, and nothing anywhere changes.
TEST(PublishReplace, RefusesWhatItMayNotReplace) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("dir"));
  WriteBytes(folder.Path("dir/inside"), Bytes(3, 'i'));
  WriteBytes(folder.Path("plain"), Bytes(3, 'p'));
  std::filesystem::create_symlink(folder.Path("nowhere/x.xls"), folder.Path("dangling.xls"));
  const std::vector<std::string> before = folder.Listing();
  const std::vector<std::string> paths = {
      "",
      folder.Path("missing/book.xls"),
      folder.Path("dir"),
      folder.Path("dir/"),
      folder.Path("plain/book.xls"),
      folder.Path("dangling.xls"),
  };
  for (const std::string& path : paths)
    EXPECT_NE(Save(path, Pattern(10, 7)), FileError::kNone) << path;
  EXPECT_EQ(folder.Listing(), before);
  EXPECT_EQ(ReadFileText(folder.Path("dir/inside")), "iii");
  EXPECT_EQ(ReadFileText(folder.Path("plain")), "ppp");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("nowhere")));
}

TEST(PublishReplace, ReadOnlyFileOrFolderIsLeftAlone) {
  ScratchFolder folder;
  ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
  const std::string locked_file = folder.Path("locked.xls");
  const std::string shut = folder.Path("shut");
  const std::string in_shut = folder.Path("shut/book.xls");
  std::filesystem::create_directory(shut);
  WriteBytes(locked_file, Bytes(4, 'L'));
  WriteBytes(in_shut, Bytes(4, 'S'));
  ASSERT_EQ(chmod(locked_file.c_str(), 0444), 0);
  ASSERT_EQ(chmod(in_shut.c_str(), 0666), 0);
  ASSERT_EQ(chmod(shut.c_str(), 0555), 0);

  const int status = RunUnprivileged([&] {
    if (Save(locked_file, Pattern(10, 8)) == FileError::kNone) return 1;
    if (Save(in_shut, Pattern(10, 8)) == FileError::kNone) return 2;
    // The same user may write a new file beside them: the refusals above are about permissions.
    if (Save(folder.Path("allowed.xls"), Pattern(10, 8)) != FileError::kNone) return 3;
    return 0;
  });
  EXPECT_EQ(status, 0) << "1: replaced a read-only file, 2: wrote into a read-only folder, "
                          "3: could not write at all";
  EXPECT_EQ(ReadFileText(locked_file), "LLLL");
  EXPECT_EQ(ReadFileText(in_shut), "SSSS");
  EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"allowed.xls", "locked.xls", "shut"}));
  EXPECT_EQ(std::filesystem::directory_iterator(shut)->path().filename(), "book.xls");
}

// A write that fails midway (the file size limit) leaves the old file byte for byte and no
// temporary file.
TEST(PublishReplace, WriteFailingMidwayLeavesTheOldFile) {
  ScratchFolder folder;
  const std::string path = folder.Path("book.xls");
  const Bytes old = Pattern(6000, 9);
  ASSERT_EQ(Save(path, old), FileError::kNone);
  struct rlimit old_limit {};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  struct rlimit small = old_limit;
  small.rlim_cur = 64 * 1024;
  void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileError error = Save(path, Pattern(200000, 10));
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(error, FileError::kTooLarge);
  EXPECT_EQ(ReadFileText(path), Text(old));
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"book.xls"});
}

TEST(PublishReplace, TargetTurnedIntoFolderMeanwhileIsLeftAlone) {
  ScratchFolder folder;
  const std::string path = folder.Path("book.xls");
  OutputFile file;
  ASSERT_EQ(file.Stage(path, ReplaceRule::kReplace), FileError::kNone);
  const Bytes bytes = Pattern(100, 11);
  ASSERT_EQ(file.Write(bytes.data(), bytes.size()), FileError::kNone);
  std::filesystem::create_directory(path);
  WriteBytes(path + "/keep", Bytes(2, 'k'));
  OutputFile* const files[] = {&file};
  std::size_t failed = 9;
  EXPECT_EQ(PublishStaged(files, &failed), FileError::kNotRegular);
  EXPECT_EQ(failed, 0u);
  EXPECT_FALSE(file.IsStaged());
  EXPECT_EQ(ReadFileText(path + "/keep"), "kk");
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"book.xls"});
}

}  // namespace

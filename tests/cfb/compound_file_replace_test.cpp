// Safe replacement: a document reaches its path complete, or the path stays as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cfb/compound_file.h"
#include "tests/cfb/cfb_reader.h"
#include "tests/cfb/pattern_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/unprivileged.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Hands back the raw result, 1 or -1, so that tests can also expect a refusal.
std::int32_t WriteAll(XlsCompoundFile& doc, const Bytes& bytes) {
  return doc.WriteStream("Workbook", bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

// One whole save from Create to Close; it gives up at the first failing step, and doc is destroyed
// on return in either case.
bool SaveDocument(const std::string& path, const Bytes& bytes) {
  XlsCompoundFile doc;
  return doc.Create(path.c_str()) && doc.CreateStream("Workbook") == 1 &&
         WriteAll(doc, bytes) == 1 && doc.Close();
}

// Defects are reported without ending the test. A missing stream comes back as empty bytes, so
// compare the result with bytes that are not empty.
Bytes StreamOf(const std::string& path) {
  const CfbTestDocument doc = ReadCfbForTest(ReadWholeFile(path));
  EXPECT_TRUE(doc.defects.empty());
  const auto it = doc.streams.find(u"Workbook");
  return it == doc.streams.end() ? Bytes{} : it->second;
}

mode_t ModeOf(const std::string& path) {
  // Starting from zeros gives a defined result even if stat fails. stat follows symbolic links, so
  // the mode is that of the target.
  struct stat st {};
  stat(path.c_str(), &st);
  // Drops the file type bits and keeps the permissions with the set-id and sticky bits.
  return st.st_mode & 07777;
}

// Follows the path through the steps of a save: absent after Create and CreateStream, complete
// after WriteStream, unchanged by Close.
TEST(CompoundFileReplace, NewFileAppearsOnlyWhenComplete) {
  ScratchFolder folder;
  const std::string path = folder.Path("new.xls");
  const Bytes bytes = PatternBytes(5000, 1);
  XlsCompoundFile doc;
  ASSERT_TRUE(doc.Create(path.c_str()));
  ASSERT_EQ(doc.CreateStream("Workbook"), 1);
  EXPECT_FALSE(std::filesystem::exists(path)) << "the path is touched before the write";
  ASSERT_EQ(WriteAll(doc, bytes), 1);
  // Complete on disk before Close: WriteStream's 1 is the moment of truth.
  EXPECT_EQ(StreamOf(path), bytes);
  // The exact listing also proves that no temporary file is left beside the new one.
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"new.xls"});
  EXPECT_TRUE(doc.Close());
  EXPECT_EQ(StreamOf(path), bytes);
}

TEST(CompoundFileReplace, ExistingFileIsReplacedCompletely) {
  ScratchFolder folder;
  const std::string path = folder.Path("book.xls");
  const std::string fresh = folder.Path("fresh.xls");
  // The old document is far longer than the new one, so writing over it in place without
  // truncation would leave a tail that the comparison finds.
  ASSERT_TRUE(SaveDocument(path, PatternBytes(300000, 2)));  // a larger old document
  const Bytes bytes = PatternBytes(700, 3);
  ASSERT_TRUE(SaveDocument(path, bytes));
  ASSERT_TRUE(SaveDocument(fresh, bytes));
  // The comparison with a save to an unused path also requires that equal input gives equal files,
  // with nothing in them that depends on the time or the path.
  EXPECT_EQ(ReadWholeFile(path), ReadWholeFile(fresh)) << "something of the old file survived";
  EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"book.xls", "fresh.xls"}));
}

TEST(CompoundFileReplace, KeepsPermissionsOfReplacedFile) {
  ScratchFolder folder;
  const std::string path = folder.Path("book.xls");
  WriteBytes(path, Bytes(10, 'x'));
  // 0604 lets others read but not the group, which neither umask 022 nor 027 would give a new
  // file. The mode therefore has to come from the replaced file. chmod sets it exactly, whatever
  // the umask.
  ASSERT_EQ(chmod(path.c_str(), 0604), 0);
  ASSERT_TRUE(SaveDocument(path, PatternBytes(10, 4)));
  EXPECT_EQ(ModeOf(path), 0604u);
}

TEST(CompoundFileReplace, NewFileGetsModeFromUmask) {
  struct Case {
    mode_t umask_value;
    // Equals 0666 with the umask bits removed: 0666 & ~027 = 0640.
    mode_t expected;
  };
  for (const Case& c : {Case{022, 0644}, Case{027, 0640}, Case{0, 0666}}) {
    ScratchFolder folder;
    const std::string path = folder.Path("book.xls");
    const mode_t old = umask(c.umask_value);
    const bool saved = SaveDocument(path, PatternBytes(10, 5));
    // The umask belongs to the whole process, so it is put back before ASSERT_TRUE, which would
    // leave the function on failure and let the changed value reach later tests.
    umask(old);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ModeOf(path), c.expected) << "umask " << std::oct << c.umask_value;
  }
}

// Renaming a new file over the link itself would turn the link into a plain file and leave the
// real document old. The save has to resolve the link first and replace its target.
TEST(CompoundFileReplace, SymbolicLinkKeepsPointingAtTheReplacedFile) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("real"));
  const std::string real = folder.Path("real/book.xls");
  const std::string link = folder.Path("link.xls");
  WriteBytes(real, Bytes(10, 'x'));
  std::filesystem::create_symlink(real, link);
  const Bytes bytes = PatternBytes(100, 6);
  ASSERT_TRUE(SaveDocument(link, bytes));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(StreamOf(real), bytes);
  // Listing shows the top level only: the link and the folder, with no temporary file next to the
  // link.
  EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"link.xls", "real"}));
}

// Create refuses, and nothing anywhere changes.
TEST(CompoundFileReplace, CreateRefusesWhatItMayNotReplace) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("dir"));
  WriteBytes(folder.Path("dir/inside"), Bytes(3, 'i'));
  WriteBytes(folder.Path("plain"), Bytes(3, 'p'));
  // The target need not exist for the link to be made. Here even its folder is missing, so there
  // is nowhere to put a new file.
  std::filesystem::create_symlink(folder.Path("nowhere/x.xls"), folder.Path("dangling.xls"));
  const std::vector<std::string> before = folder.Listing();
  // Each path fails for its own reason: empty, missing parent, a folder, the same folder with a
  // trailing slash, a plain file used as a folder, and a link that leads into a missing folder.
  const std::vector<std::string> paths = {
      "",
      folder.Path("missing/book.xls"),
      folder.Path("dir"),
      folder.Path("dir/"),
      folder.Path("plain/book.xls"),
      folder.Path("dangling.xls"),
  };
  for (const std::string& path : paths) {
    XlsCompoundFile doc;
    EXPECT_FALSE(doc.Create(path.c_str())) << path;
    // A refused Create leaves the object closed, and Close on a closed object returns false.
    EXPECT_FALSE(doc.IsOpen());
    EXPECT_FALSE(doc.Close());
  }
  EXPECT_EQ(folder.Listing(), before);
  // Listing does not look into subfolders or at contents, so the files are read back separately.
  EXPECT_EQ(ReadWholeFile(folder.Path("dir/inside")), Bytes(3, 'i'));
  EXPECT_EQ(ReadWholeFile(folder.Path("plain")), Bytes(3, 'p'));
  EXPECT_FALSE(std::filesystem::exists(folder.Path("nowhere")));
}

TEST(CompoundFileReplace, ReadOnlyFileOrFolderIsLeftAlone) {
  ScratchFolder folder;
  // The lambda below may run as another user, who must be able to enter this folder and write in
  // it.
  ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
  const std::string locked_file = folder.Path("locked.xls");
  const std::string shut = folder.Path("shut");
  const std::string in_shut = folder.Path("shut/book.xls");
  std::filesystem::create_directory(shut);
  WriteBytes(locked_file, Bytes(4, 'L'));
  WriteBytes(in_shut, Bytes(4, 'S'));
  ASSERT_EQ(chmod(locked_file.c_str(), 0444), 0);
  // The file itself stays writable for everyone, so only the mode of its folder can be the reason
  // for the refusal. The folder is shut last because the file could not be created or changed
  // freely before that.
  ASSERT_EQ(chmod(in_shut.c_str(), 0666), 0);
  ASSERT_EQ(chmod(shut.c_str(), 0555), 0);

  // Each step returns its own number, so the status tells which one went wrong. One object serves
  // all three attempts, which also shows that a refused Create does not block the next.
  const int status = RunUnprivileged([&] {
    XlsCompoundFile doc;
    if (doc.Create(locked_file.c_str())) return 1;
    if (doc.Create(in_shut.c_str())) return 2;
    // The same user may write a new file beside them: the refusals above are about permissions.
    if (!doc.Create(folder.Path("allowed.xls").c_str()) || !doc.Close()) return 3;
    return 0;
  });
  EXPECT_EQ(status, 0) << "1: replaced a read-only file, 2: wrote into a read-only folder, "
                          "3: could not write at all";
  EXPECT_EQ(ReadWholeFile(locked_file), Bytes(4, 'L'));
  EXPECT_EQ(ReadWholeFile(in_shut), Bytes(4, 'S'));
  // allowed.xls is not in the list: it was created and closed without a write, and such a document
  // never reaches its path.
  EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"locked.xls", "shut"}));
  EXPECT_EQ(std::filesystem::directory_iterator(shut)->path().filename(), "book.xls");
}

// Each way a started save can fail: the old file stays byte for byte, no temporary file is left.
struct FailedSave {
  const char* label;
  // Receives an open document whose Workbook stream exists but has no bytes yet, and must not
  // complete a save.
  std::function<void(XlsCompoundFile&)> run;
};

void PrintTo(const FailedSave& f, std::ostream* os) { *os << f.label; }

class FailedSaveLeavesOldFile : public testing::TestWithParam<FailedSave> {};

// Saves a good document, starts a second save to the same path, lets the case spoil it, and
// compares the file with its earlier bytes.
TEST_P(FailedSaveLeavesOldFile, ByteIdentical) {
  ScratchFolder folder;
  const std::string path = folder.Path("book.xls");
  const Bytes old_stream = PatternBytes(6000, 8);
  ASSERT_TRUE(SaveDocument(path, old_stream));
  const Bytes old_file = ReadWholeFile(path);
  {
    // Declared in an inner block so that its destructor has run before the checks; whatever it
    // cleans up then counts as part of the failed save.
    XlsCompoundFile doc;
    ASSERT_TRUE(doc.Create(path.c_str()));
    ASSERT_EQ(doc.CreateStream("Workbook"), 1);
    GetParam().run(doc);
  }
  EXPECT_EQ(ReadWholeFile(path), old_file);
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"book.xls"});
}

// Stops the process's files at 64 KiB so that writing a larger document fails midway.
void WriteBeyondFileSizeLimit(XlsCompoundFile& doc) {
  struct rlimit old_limit {};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  struct rlimit small = old_limit;
  // Only the soft limit is lowered. The hard limit stays, so an unprivileged process can raise the
  // soft one again afterwards.
  small.rlim_cur = 64 * 1024;
  // Crossing the limit raises SIGXFSZ, which by default ends the process. With the signal ignored,
  // the write call fails with an error that WriteStream can report.
  void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // 200000 bytes are more than the 65536 allowed, so the limit is reached while the document is
  // being written.
  const Bytes bytes = PatternBytes(200000, 9);
  const std::int32_t result = WriteAll(doc, bytes);
  // The limit and the handler apply to the whole process, so both are restored before the result
  // is checked and reported.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(result, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSaveLeavesOldFile,
    testing::Values(FailedSave{"ClosedWithoutWrite",
                               [](XlsCompoundFile& doc) { EXPECT_TRUE(doc.Close()); }},
                    FailedSave{"DestroyedWithoutWrite", [](XlsCompoundFile&) {}},
                    FailedSave{"WriteFailsMidway", WriteBeyondFileSizeLimit},
                    FailedSave{"StreamTooLarge",
                               [](XlsCompoundFile& doc) {
                                 const std::uint8_t byte = 0;
                                 // The size is refused before any byte is read.
                                 EXPECT_EQ(doc.WriteStream("Workbook", &byte, 0x80000001u), -1);
                                 // A refused write does not close the document; that is left to
                                 // Close or the destructor.
                                 EXPECT_TRUE(doc.IsOpen());
                               }},
                    FailedSave{"WrongStreamName",
                               [](XlsCompoundFile& doc) {
                                 const Bytes bytes = PatternBytes(10, 10);
                                 // Only the name given to CreateStream is accepted; another one
                                 // does not create a stream on the fly.
                                 EXPECT_EQ(doc.WriteStream("Other", bytes.data(), 10), -1);
                               }},
                    FailedSave{"NullData",
                               [](XlsCompoundFile& doc) {
                                 // Null is refused here because the size is not zero.
                                 EXPECT_EQ(doc.WriteStream("Workbook", nullptr, 10), -1);
                               }}),
    [](const testing::TestParamInfo<FailedSave>& info) { return std::string(info.param.label); });

TEST(CompoundFileReplace, TargetTurnedIntoFolderMeanwhileIsLeftAlone) {
  ScratchFolder folder;
  const std::string path = folder.Path("book.xls");
  XlsCompoundFile doc;
  ASSERT_TRUE(doc.Create(path.c_str()));
  ASSERT_EQ(doc.CreateStream("Workbook"), 1);
  // The folder appears after Create has accepted the path, so the checks made there cannot catch
  // it. The replacement at the end of WriteStream has to fail instead.
  std::filesystem::create_directory(path);
  WriteBytes(path + "/keep", Bytes(2, 'k'));
  const Bytes bytes = PatternBytes(100, 11);
  EXPECT_EQ(WriteAll(doc, bytes), -1);
  EXPECT_EQ(ReadWholeFile(path + "/keep"), Bytes(2, 'k'));
  // The listing holds just the folder, so the failed write has removed its temporary file.
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"book.xls"});
  // Close reports whether a document was open, not whether the write succeeded.
  EXPECT_TRUE(doc.Close());
}

// Walks one object through its states: closed, open without a stream, open with a stream, written,
// closed, and open again. Calls that do not fit the state are refused without changing it.
TEST(CompoundFileReplace, OpenAndCloseResults) {
  ScratchFolder folder;
  const std::string path = folder.Path("book.xls");
  const Bytes bytes = PatternBytes(50, 12);
  XlsCompoundFile doc;
  EXPECT_FALSE(doc.IsOpen());
  EXPECT_FALSE(doc.Close());
  EXPECT_EQ(doc.CreateStream("Workbook"), -1);
  EXPECT_EQ(WriteAll(doc, bytes), -1);

  ASSERT_TRUE(doc.Create(path.c_str()));
  EXPECT_TRUE(doc.IsOpen());
  // The refusal leaves the first document in place: the later write goes to book.xls, and
  // other.xls is missing from the listing below.
  EXPECT_FALSE(doc.Create(folder.Path("other.xls").c_str())) << "second Create while open";
  EXPECT_EQ(WriteAll(doc, bytes), -1) << "write before the stream exists";
  ASSERT_EQ(doc.CreateStream("Workbook"), 1);
  EXPECT_EQ(doc.CreateStream("Workbook"), 1) << "the same name again";
  ASSERT_EQ(WriteAll(doc, bytes), 1);
  // The document is finished: a second write is refused and the first stays.
  EXPECT_EQ(WriteAll(doc, PatternBytes(70, 13)), -1);
  // Writing finishes the document but does not close it; Create would still be refused until
  // Close.
  EXPECT_TRUE(doc.IsOpen());
  EXPECT_TRUE(doc.Close());
  EXPECT_FALSE(doc.IsOpen());
  EXPECT_FALSE(doc.Close());
  EXPECT_EQ(StreamOf(path), bytes);
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"book.xls"});

  // A closed document can be created again, for another file.
  ASSERT_TRUE(doc.Create(folder.Path("second.xls").c_str()));
  ASSERT_EQ(doc.CreateStream("Workbook"), 1);
  EXPECT_EQ(WriteAll(doc, bytes), 1);
  EXPECT_TRUE(doc.Close());
  EXPECT_EQ(StreamOf(folder.Path("second.xls")), bytes);
}

// The directory entry has 64 bytes for a name in UTF-16 with its terminator, so 31 units fit and
// 32 do not. The four punctuation marks are ones the format forbids in names.
TEST(CompoundFileReplace, StreamNames) {
  struct Case {
    std::u16string name;
    std::int32_t expected;
  };
  const Case cases[] = {
      {u"Workbook", 1},
      {u"W\u00f6rkbook", 1},
      {std::u16string(31, u'n'), 1},
      {std::u16string(32, u'n'), -1},
      {u"", -1},
      {u"a/b", -1},
      {u"a\\b", -1},
      {u"a:b", -1},
      {u"a!b", -1},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const std::string path = folder.Path("book.xls");
    XlsCompoundFile doc;
    ASSERT_TRUE(doc.Create(path.c_str()));
    EXPECT_EQ(doc.CreateStream(c.name.c_str()), c.expected) << c.name.size() << " units";
    // A refused name leaves no stream to write, so the rest applies to accepted names only.
    if (c.expected != 1) continue;
    const Bytes bytes = PatternBytes(20, 14);
    ASSERT_EQ(doc.WriteStream(c.name.c_str(), bytes.data(), 20), 1);
    // Read while doc is still open, which works because the file is complete once WriteStream has
    // returned 1.
    const CfbTestDocument read = ReadCfbForTest(ReadWholeFile(path));
    EXPECT_TRUE(read.defects.empty());
    ASSERT_EQ(read.streams.count(c.name), 1u);
    EXPECT_EQ(read.streams.at(c.name), bytes);
  }
}

TEST(CompoundFileReplace, EightBitNamesAreUtf8) {
  ScratchFolder folder;
  XlsCompoundFile doc;
  ASSERT_TRUE(doc.Create(folder.Path("book.xls").c_str()));
  // The byte FF occurs nowhere in UTF-8. The refusal leaves the document without a stream, so the
  // next name can still become its only one.
  EXPECT_EQ(doc.CreateStream("\xff"), -1) << "not UTF-8";
  EXPECT_EQ(doc.CreateStream("W\xc3\xb6rkbook"), 1);
  // C3 B6 is the UTF-8 form of U+00F6. Both overloads arrive at one name, so this counts as a
  // repeat and not as a second stream.
  EXPECT_EQ(doc.CreateStream(u"W\u00f6rkbook"), 1) << "the same name in UTF-16";
  EXPECT_EQ(doc.CreateStream("Workbook"), -1) << "a second stream";
}

TEST(CompoundFileReplace, Utf16PathsBecomeUtf8) {
  ScratchFolder folder;
  // Copies each char of the folder into one UTF-16 unit, which is right only while the folder's
  // path is ASCII.
  const std::u16string wide = std::u16string(folder.Path().begin(), folder.Path().end()) +
                              u"/K\u00e4se-\u20ac-\U0001F4FB.xls";
  const Bytes bytes = PatternBytes(30, 15);
  XlsCompoundFile doc;
  ASSERT_TRUE(doc.Create(wide.c_str()));
  ASSERT_EQ(doc.CreateStream(u"Workbook"), 1);
  ASSERT_EQ(doc.WriteStream(u"Workbook", bytes.data(), 30), 1);
  // The last character lies beyond U+FFFF: a surrogate pair in the UTF-16 path and the four bytes
  // F0 9F 93 BB in UTF-8. Converting the two halves separately would give another file name.
  EXPECT_EQ(StreamOf(folder.Path("K\xc3\xa4se-\xe2\x82\xac-\xf0\x9f\x93\xbb.xls")), bytes);

  // D800 is a high surrogate and the full stop after it is no low one, so the path has no UTF-8
  // form and must be refused, not altered.
  const std::u16string lone =
      std::u16string(folder.Path().begin(), folder.Path().end()) + u"/bad\xD800.xls";
  XlsCompoundFile other;
  EXPECT_FALSE(other.Create(lone.c_str()));
  EXPECT_EQ(folder.Listing(),
            std::vector<std::string>{"K\xc3\xa4se-\xe2\x82\xac-\xf0\x9f\x93\xbb.xls"});
}

}  // namespace

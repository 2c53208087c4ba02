// The staged output against hostile folders: what publishing without replacing does with
// anything planted at the target, the link rule under replacing, the staged file's privacy and
// final mode, and two files published as one unit when the system refuses the second.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "os/output_file.h"
#include "os/publish.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
const std::vector<std::uint8_t> kNew = {'n', 'e', 'w'};

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Names in folder that a staged file or a kept-aside file would have.
int StagedNamesIn(const ScratchFolder& dir) {
  int count = 0;
  for (const std::string& name : dir.Listing()) count += name.rfind(".~xls-", 0) == 0;
  return count;
}

// The modes of this process's open files inside folder, named or not (seen through /proc).
std::vector<mode_t> OpenFileModesIn(const std::string& folder) {
  std::vector<mode_t> modes;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = fs::read_symlink(entry.path(), error).string();
    if (!error && target.rfind(folder + "/", 0) == 0) modes.push_back(ModeOf(entry.path()));
  }
  return modes;
}

// Whatever is at the target when a no-replace publish happens stays as it was, and a link there
// is not followed to the file it names.
TEST(NoReplacePublish, AnythingPlantedAtTheTargetStays) {
  enum class Plant { kFile, kLinkToVictim, kDanglingLink };
  for (Plant plant : {Plant::kFile, Plant::kLinkToVictim, Plant::kDanglingLink}) {
    ScratchFolder dir;
    const std::string victim = dir.WriteText("victim", "secret");
    const std::string target = dir.Path("out.xls");
    OutputFile file;
    ASSERT_EQ(file.Stage(target, ReplaceRule::kNoReplace), FileError::kNone);
    ASSERT_EQ(file.Write(kNew.data(), kNew.size()), FileError::kNone);
    if (plant == Plant::kFile) dir.WriteText("out.xls", "planted");
    if (plant == Plant::kLinkToVictim) fs::create_symlink(victim, target);
    if (plant == Plant::kDanglingLink) fs::create_symlink(dir.Path("nowhere"), target);
    EXPECT_EQ(file.Publish(), FileError::kExists);
    EXPECT_EQ(ReadFileText(victim), "secret");
    if (plant == Plant::kFile) {
      EXPECT_EQ(ReadFileText(target), "planted");
    } else {
      EXPECT_TRUE(fs::is_symlink(target));
    }
    EXPECT_FALSE(FileExists(dir.Path("nowhere")));
    EXPECT_EQ(StagedNamesIn(dir), 0);
  }
}

// The staged file is readable by its owner only while it is written; at publishing it takes the
// mode of the file it replaces, or that of a new file under the umask.
TEST(StagedFile, PrivateUntilPublishedThenTheFinalMode) {
  struct Case {
    const char* what;
    mode_t umask;
    mode_t old_mode;  // 0: no file at the target
    mode_t expected;
  };
  const Case cases[] = {
      {"new file, umask 022", 022, 0, 0644},     {"new file, umask 077", 077, 0, 0600},
      {"new file, umask 002", 002, 0, 0664},     {"replaces a 0600 file", 000, 0600, 0600},
      {"replaces a 0640 file", 022, 0640, 0640},
  };
  for (const Case& c : cases) {
    ScratchFolder dir;
    const std::string target = dir.Path("out.xls");
    if (c.old_mode != 0) {
      dir.WriteText("out.xls", "old");
      ::chmod(target.c_str(), c.old_mode);
    }
    const mode_t saved = ::umask(c.umask);
    OutputFile file;
    ASSERT_EQ(file.Stage(target, ReplaceRule::kReplace), FileError::kNone) << c.what;
    ASSERT_EQ(file.Write(kNew.data(), kNew.size()), FileError::kNone);
    const std::vector<mode_t> staged = OpenFileModesIn(dir.Path());
    ASSERT_EQ(staged.size(), 1u) << c.what;
    EXPECT_EQ(staged[0], 0600u) << c.what;
    EXPECT_EQ(file.Publish(), FileError::kNone) << c.what;
    ::umask(saved);
    EXPECT_EQ(ModeOf(target), c.expected) << c.what;
    EXPECT_EQ(ReadFileText(target), "new") << c.what;
  }
}

// A link at the target is followed under the rule the kernel applies to opening it: in a sticky
// folder that everyone may write to, only a link of the caller's or of the folder's owner.
TEST(ReplacePublish, LinksInStickyFoldersFollowTheKernelsRule) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  constexpr uid_t kNobody = 65534;
  struct Case {
    const char* what;
    uid_t folder_owner;
    uid_t link_owner;
    bool followed;
  };
  const Case cases[] = {
      {"another user's link", 0, kNobody, false},
      {"the caller's own link", 0, 0, true},
      {"the folder owner's link", kNobody, kNobody, true},
  };
  for (const Case& c : cases) {
    ScratchFolder dir;
    const std::string shared = dir.Path("shared");
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    ASSERT_EQ(::chown(shared.c_str(), c.folder_owner, c.folder_owner), 0);
    const std::string victim = dir.WriteText("victim", "secret");
    const std::string link = shared + "/out.xls";
    fs::create_symlink(victim, link);
    ASSERT_EQ(::lchown(link.c_str(), c.link_owner, c.link_owner), 0);
    OutputFile file;
    const FileError staged = file.Stage(link, ReplaceRule::kReplace);
    if (!c.followed) {
      EXPECT_EQ(staged, FileError::kLinkRefused) << c.what;
      EXPECT_NE(file.SystemText().find("link"), std::string::npos) << c.what;
      EXPECT_EQ(ReadFileText(victim), "secret") << c.what;
      continue;
    }
    ASSERT_EQ(staged, FileError::kNone) << c.what;
    ASSERT_EQ(file.Write(kNew.data(), kNew.size()), FileError::kNone);
    EXPECT_EQ(file.Publish(), FileError::kNone) << c.what;
    EXPECT_EQ(ReadFileText(victim), "new") << c.what;
    EXPECT_TRUE(fs::is_symlink(link)) << c.what;
  }
}

// Two files published as one unit: when the second cannot be moved into place, the first target
// gets its old file back (or stays absent) and nothing staged remains. The second folder is
// locked after staging, which only an ordinary user feels, so the body runs as one.
TEST(PublishStaged, ASecondFailureRestoresTheFirstTarget) {
  for (const bool first_existed : {true, false}) {
    ScratchFolder dir;
    fs::permissions(dir.Path(), fs::perms::all);
    const int status = RunUnprivileged([&] {
      const std::string a = dir.Path("a"), b = dir.Path("b");
      fs::create_directory(a);
      fs::create_directory(b);
      if (first_existed && !WriteBytes(a + "/out.xls", {'o', 'l', 'd'})) return 10;
      OutputFile first, second;
      if (first.Stage(a + "/out.xls", ReplaceRule::kReplace) != FileError::kNone) return 11;
      if (second.Stage(b + "/out.xls", ReplaceRule::kReplace) != FileError::kNone) return 12;
      first.Write(kNew.data(), kNew.size());
      second.Write(kNew.data(), kNew.size());
      fs::permissions(b, fs::perms::owner_read | fs::perms::owner_exec);
      OutputFile* const files[] = {&first, &second};
      std::size_t failed = 0;
      const FileError error = PublishStaged(files, &failed);
      fs::permissions(b, fs::perms::owner_all);
      if (error != FileError::kAccessDenied || failed != 1) return 13;
      if (first_existed ? ReadFileText(a + "/out.xls") != "old" : FileExists(a + "/out.xls"))
        return 14;
      const auto entries = [](const std::string& folder) {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
      };
      if (entries(a) != (first_existed ? 1 : 0) || entries(b) != 0) return 15;
      return 0;
    });
    EXPECT_EQ(status, 0) << "first target existed: " << first_existed;
  }
}

}  // namespace

/*
 * Ties a folder on disk to the life of an object: the constructor makes it and records its path
 * only on success, and the destructor deletes the tree at that path. An empty path therefore marks
 * a folder that was never made, and nothing is removed. WriteText goes through Write, and Write
 * through WriteBytes, in binary mode, so bytes and line ends reach the disk unchanged.
 */
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

// A new folder under the test's temporary folder with a name nobody else picked, readable only
// by its owner.
ScratchFolder::ScratchFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
    const std::string candidate =
        testing::TempDir() + "varnok-test-" + std::to_string(random()) + std::to_string(random());
    std::error_code ec;
    // create_directory returns false for a folder that already exists, so path_ is only ever set
    // to one made here; otherwise another name is tried, up to 16 times.
    if (fs::create_directory(candidate, ec)) path_ = candidate;
  }
  std::error_code ec;
  if (!path_.empty()) fs::permissions(path_, fs::perms::owner_all, ec);
  EXPECT_FALSE(path_.empty()) << "cannot make a scratch folder";
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // Tests may leave read-only folders behind; open them up so they can be removed.
  for (auto it = fs::recursive_directory_iterator(path_, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Links are left out because permissions would follow them and change something outside the
    // folder. The rights must be added before the iterator advances, as that is when it enters the
    // directory.
    if (it->is_directory(ec) && !it->is_symlink(ec)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
  }
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string ScratchFolder::Write(const std::string& name,
                                 const std::vector<std::uint8_t>& bytes) const {
  const std::string path = Path(name);
  EXPECT_TRUE(WriteBytes(path, bytes)) << "cannot write " << path;
  return path;
}

std::string ScratchFolder::WriteText(const std::string& name, const std::string& text) const {
  return Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::string> ScratchFolder::Listing() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(path_, ec)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return out.good();
}

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // Looks at the link itself rather than its target.
  return fs::exists(fs::symlink_status(path, error));
}

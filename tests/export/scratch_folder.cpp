/*
 * Makes a uniquely named folder under TMPDIR, or /tmp when that is unset, and deletes the whole
 * tree when the object goes. Files are written and read in binary mode, so their bytes come back
 * unchanged.
 */
#include "tests/export/scratch_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

ScratchFolder::ScratchFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/varnok-export-XXXXXX";
  // mkdtemp replaces the X's in pattern itself, which then holds the real name. On failure path_
  // stays empty, which the destructor checks before it removes anything.
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  EXPECT_FALSE(path_.empty()) << "cannot create a scratch folder";
}

ScratchFolder::~ScratchFolder() {
  // With an error_code, remove_all reports a file system error here instead of throwing it out of
  // the destructor.
  std::error_code error;
  if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

std::string ScratchFolder::Write(const std::string& name,
                                 const std::vector<unsigned char>& bytes) const {
  const std::string path = Path(name);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out.good()) << "cannot write " << path;
  return path;
}

std::string ScratchFolder::WriteText(const std::string& name, const std::string& text) const {
  return Write(name, std::vector<unsigned char>(text.begin(), text.end()));
}

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a link whose target is gone still counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// A private temporary folder per test, removed with everything in it afterwards, and small file
// helpers the tests share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  // Writes bytes (or text) to name inside the folder and returns the full path.
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  std::string WriteText(const std::string& name, const std::string& text) const;
  // Names of everything in the folder, sorted.
  std::vector<std::string> Listing() const;

 private:
  std::string path_;
};

// Writes bytes to path, replacing what was there; false when that fails.
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
// The whole content of a file; the empty text when it cannot be read.
std::string ReadFileText(const std::string& path);
// True when something (a dangling link included) stands at path.
bool FileExists(const std::string& path);

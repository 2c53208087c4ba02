// A private temporary folder per test, removed with everything in it afterwards.
#pragma once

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
  std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) const;
  std::string WriteText(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};

// The whole content of a file; the empty text when it cannot be read.
std::string ReadFileText(const std::string& path);
bool FileExists(const std::string& path);

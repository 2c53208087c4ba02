// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Names of everything in the folder, sorted.
  std::vector<std::string> Listing() const;

 private:
  std::string path_;
};

// Deterministic bytes that differ from sector to sector, so misplaced sectors show.
std::vector<std::uint8_t> PatternBytes(std::size_t size, std::uint32_t seed);

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

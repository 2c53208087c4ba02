/*
 * Keeps the files in one process-wide map from exact path text to bytes, built on first use.
 */
#include "os/memory_files.h"

#include <map>

namespace {

std::map<std::string, std::vector<std::uint8_t>>& Files() {
  static std::map<std::string, std::vector<std::uint8_t>> files;
  return files;
}

}  // namespace

const std::vector<std::uint8_t>* FindMemoryFile(const std::string& path) {
  const auto found = Files().find(path);
  // The pointer survives the adding of other files, but not the removal of this one.
  return found == Files().end() ? nullptr : &found->second;
}

void StoreMemoryFile(const std::string& path, std::vector<std::uint8_t> bytes) {
  Files()[path] = std::move(bytes);
}

void RemoveMemoryFile(const std::string& path) { Files().erase(path); }

void RemoveAllMemoryFiles() { Files().clear(); }

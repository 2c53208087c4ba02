/*
 * Serves the start of a file from the in-memory store; an unknown path is its only reported
 * failure.
 */
#include <algorithm>
#include <cstring>

#include "os/input_file.h"
#include "os/memory_files.h"

InputFileFacts ReadFileStart(const std::string& path, std::uint8_t* buffer, std::size_t capacity) {
  InputFileFacts facts;
  const std::vector<std::uint8_t>* file = FindMemoryFile(path);
  if (file == nullptr) {
    facts.error = FileError::kNotFound;
    return facts;
  }
  facts.size_known = true;
  facts.size = file->size();
  facts.bytes_read = std::min(capacity, file->size());
  // data() of an empty vector may be null, which memcpy does not allow even for zero bytes.
  if (facts.bytes_read > 0) std::memcpy(buffer, file->data(), facts.bytes_read);
  return facts;
}

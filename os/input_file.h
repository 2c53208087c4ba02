// Reading the start of an input file. One implementation per system (input_file_posix.cpp,
// input_file_win32.cpp); paths are UTF-8 everywhere above this layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "os/file_error.h"

struct InputFileFacts {
  FileError error = FileError::kNone;
  bool size_known = false;     // the path names a regular file whose size was learnt
  std::uint64_t size = 0;      // the file's size in bytes, when size_known
  std::size_t bytes_read = 0;  // how many bytes were copied into the caller's buffer
  std::string system_text;     // the system's words for an unusual failure, else empty
};

// Copies up to capacity bytes from the start of the disk file at path into buffer. Never
// blocks on a pipe, device or console name: anything that is not a regular disk file is refused
// with kNotRegular before the first read.
InputFileFacts ReadFileStart(const std::string& path, std::uint8_t* buffer, std::size_t capacity);

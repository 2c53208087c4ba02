// Why a codeplug could not be loaded, as a value each front end puts into its own words.
#pragma once

#include <cstdint>
#include <string>

enum class LoadError {
  kNone,          // loaded
  kNotFound,      // no file at the path (or no path)
  kNotRegular,    // a folder, device, pipe or anything else that is not a disk file
  kTooShort,      // fewer bytes than a codeplug image; size says how many
  kBadSignature,  // the first 16 bytes are not the codeplug signature
  kReadError,     // the system could not read the file; system_text says why
};

struct LoadFailure {
  LoadError error = LoadError::kNone;
  std::uint64_t size = 0;   // the input's size, for kTooShort
  std::string system_text;  // the system's words, for kReadError
};

// The per-system files' shared translation of the system's error numbers (errno on POSIX,
// GetLastError on Windows) into FileError and into the system's own words.
#pragma once

#include <string>

#include "os/file_error.h"

// The reason that matches the system's error number code.
FileError FileErrorFromSystem(int code);

// The system's text for code ("No space left on device").
std::string SystemErrorText(int code);

// A FileFailure for the system error code: its reason and its text.
inline FileFailure SystemFailure(int code) {
  return {FileErrorFromSystem(code), SystemErrorText(code)};
}

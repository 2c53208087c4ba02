// Why a file operation failed, in terms a caller can turn into a message without asking the
// system again. Every per-system file maps its own error codes onto these.
#pragma once

#include <string>

enum class FileError {
  kNone,          // success
  kNotFound,      // the file (or, for an output, its folder) does not exist
  kNotRegular,    // a folder, device, pipe, socket or anything else that is not a disk file
  kAccessDenied,  // no permission to read, write or create
  kReadOnly,      // the file or its file system is read-only
  kExists,        // something is at the path and replacing it was not allowed
  kInUse,         // another program holds the file open in a way that forbids replacing it
  kLinkRefused,   // a link at the path that the link rule forbids following
  kNoSpace,       // the disk or the quota is full
  kTooLarge,      // the file would exceed a size limit (file size limit, FAT32's 4 GiB)
  kNoMemory,      // memory for the operation could not be had
  kInterrupted,   // the program was asked to stop during the operation
  kOther,         // anything else; the system's own text is in the detail
};

// A short English text for the reason, for messages ("the disk is full").
const char* FileErrorText(FileError error);

// A failure as a caller keeps it: the reason, and the system's own words for it (empty when the
// failure was not a system call's).
struct FileFailure {
  FileError error = FileError::kNone;
  std::string system_text;
};

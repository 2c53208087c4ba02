/*
 * Maps each failure reason to a fixed English phrase without a capital or a full stop, ready to be
 * placed inside a longer message. The pointers refer to string literals, so callers may keep them
 * and must not free them.
 */
#include "os/file_error.h"

const char* FileErrorText(FileError error) {
  switch (error) {
    case FileError::kNone:
      return "no error";
    case FileError::kNotFound:
      return "the file or its folder does not exist";
    case FileError::kNotRegular:
      return "it is not a regular file";
    case FileError::kAccessDenied:
      return "permission denied";
    case FileError::kReadOnly:
      return "the file or its file system is read-only";
    case FileError::kExists:
      return "the file already exists";
    case FileError::kInUse:
      return "the file is in use by another program";
    case FileError::kLinkRefused:
      return "the path is a link that is not followed";
    case FileError::kNoSpace:
      return "the disk is full";
    case FileError::kTooLarge:
      return "the file would be too large";
    case FileError::kNoMemory:
      return "not enough memory";
    case FileError::kInterrupted:
      return "the operation was interrupted";
    // Leaves the switch to share the general text below with any value outside the enumeration, so
    // the result is never null.
    case FileError::kOther:
      break;
  }
  return "the file operation failed";
}

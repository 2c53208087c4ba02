/*
 * Groups errno values under FileError reasons and supplies the system's wording separately; a
 * number without a case becomes kOther.
 */
#include <cerrno>
#include <cstring>

#include "os/system_error.h"

FileError FileErrorFromSystem(int code) {
  switch (code) {
    case 0:
      return FileError::kNone;
    case ENOENT:
      return FileError::kNotFound;
    case EISDIR:
    case ENXIO:
    case ENODEV:
      return FileError::kNotRegular;
    case EACCES:
    case EPERM:
      return FileError::kAccessDenied;
    case EROFS:
      return FileError::kReadOnly;
    case EEXIST:
      return FileError::kExists;
    // Opening a program file for writing while it is being executed gives ETXTBSY.
    case ETXTBSY:
    case EBUSY:
      return FileError::kInUse;
    case ELOOP:
      return FileError::kLinkRefused;
    case ENOSPC:
    case EDQUOT:
      return FileError::kNoSpace;
    case EFBIG:
      return FileError::kTooLarge;
    case ENOMEM:
      return FileError::kNoMemory;
    case EINTR:
      return FileError::kInterrupted;
    default:
      return FileError::kOther;
  }
}

// The returned string is a copy, as a later strerror call may overwrite the buffer.
std::string SystemErrorText(int code) { return std::strerror(code); }

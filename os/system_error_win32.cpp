/*
 * Sorts Windows error codes into FileError reasons and fetches the system's message for a code as
 * UTF-8, trimmed to fit inside a sentence. Codes without a case become kOther, and a code without
 * usable text is reported by its number.
 */
#include <windows.h>

#include "os/system_error.h"
#include "os/wide_path_win32.h"

FileError FileErrorFromSystem(int code) {
  // GetLastError values arrive narrowed to int; the cast restores the unsigned form of the
  // constants.
  switch (static_cast<DWORD>(code)) {
    case ERROR_SUCCESS:
      return FileError::kNone;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return FileError::kNotFound;
    case ERROR_ACCESS_DENIED:
      return FileError::kAccessDenied;
    case ERROR_WRITE_PROTECT:
      return FileError::kReadOnly;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return FileError::kExists;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return FileError::kInUse;
    case ERROR_CANT_RESOLVE_FILENAME:
      return FileError::kLinkRefused;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FileError::kNoSpace;
    case ERROR_FILE_TOO_LARGE:
      return FileError::kTooLarge;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return FileError::kNoMemory;
    case ERROR_OPERATION_ABORTED:
      return FileError::kInterrupted;
    case ERROR_DIRECTORY:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
      return FileError::kNotRegular;
    default:
      return FileError::kOther;
  }
}

std::string SystemErrorText(int code) {
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system stores the address of its own buffer in text, hence the cast.
  // IGNORE_INSERTS leaves placeholders such as %1 alone, as no arguments are passed for them.
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // The message is copied before LocalFree releases the buffer; on failure n is 0 and wide stays
  // empty.
  std::wstring wide = n > 0 ? std::wstring(text, n) : std::wstring();
  if (text != nullptr) LocalFree(text);
  // The system's messages end in a full stop and a line break; ours are parts of sentences.
  while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.'))
    wide.pop_back();
  std::string utf8;
  if (wide.empty() || !WideToUtf8(wide, &utf8)) return "system error " + std::to_string(code);
  return utf8;
}

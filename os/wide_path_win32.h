// The Win32 side of paths: UTF-8 (above os/) to the UTF-16 form the wide API takes, and back.
// Only the *_win32.cpp files of os/ include this.
#pragma once

#include <string>

#include "os/file_error.h"

// UTF-8 to UTF-16 and back; false on a malformed sequence (an unpaired surrogate).
bool Utf8ToWide(const std::string& utf8, std::wstring* wide);
bool WideToUtf8(const std::wstring& wide, std::string* utf8);

// The absolute form of path as GetFullPathNameW gives it (also over MAX_PATH); false when
// it cannot be resolved.
bool FullPath(const std::wstring& path, std::wstring* full);

// The absolute \\?\ form of path for CreateFileW and friends, so that paths over MAX_PATH work
// and no name is reinterpreted on the way. A part that Windows would silently change or turn
// into a device (ending in a dot or a space; CON, NUL, AUX, PRN, COM1-9, LPT1-9, CONIN$, CONOUT$
// with any extension) is refused with kNotRegular, as is a \\.\ device path; a path that is
// not valid UTF-8 gives kOther.
FileError ToSystemPath(const std::string& path, std::wstring* system_path);

// The folder part of a \\?\ path, without the trailing separator.
std::wstring SystemFolderOf(const std::wstring& system_path);

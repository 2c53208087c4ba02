#include "os/wide_path_win32.h"

#include <windows.h>

#include <cwctype>
#include <vector>

#include "base/utf8.h"
#include "os/system_error.h"

namespace {

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// The device names that Windows resolves in any folder, also with an extension ("aux.rdt").
bool IsDeviceName(const std::wstring& part) {
  // The stem ends at the first dot and loses its trailing spaces, so "aux .tar.gz" is still
  // compared as AUX.
  std::wstring stem = part.substr(0, part.find(L'.'));
  while (!stem.empty() && stem.back() == L' ') stem.pop_back();
  for (wchar_t& c : stem) c = static_cast<wchar_t>(std::towupper(c));
  static const wchar_t* const kNames[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  for (const wchar_t* name : kNames) {
    if (stem == name) return true;
  }
  if (stem.size() == 4 && (stem.compare(0, 3, L"COM") == 0 || stem.compare(0, 3, L"LPT") == 0))
    return stem[3] >= L'1' && stem[3] <= L'9';
  return false;
}

// A name Windows would alter or treat as a device: refused rather than reached literally.
bool IsUnsafePart(const std::wstring& part) {
  // These parts are navigation, not names, and FullPath resolves them later; without this line the
  // test for a final dot would refuse them.
  if (part.empty() || part == L"." || part == L"..") return false;
  if (part.back() == L'.' || part.back() == L' ') return true;
  return IsDeviceName(part);
}

bool HasUnsafePart(const std::wstring& path) {
  std::size_t begin = 0;
  // A drive ("C:") or the \\?\ and \\server\ prefixes are not names.
  if (path.size() >= 2 && path[1] == L':') begin = 2;
  // Here the second character is a backslash, so the drive test above did not apply; a drive after
  // the prefix passes as an ordinary part.
  if (path.compare(0, 4, L"\\\\?\\") == 0) begin = 4;
  // begin may equal the size after a trailing separator, where substr gives an empty part that is
  // accepted.
  while (begin <= path.size()) {
    std::size_t end = begin;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (IsUnsafePart(path.substr(begin, end - begin))) return true;
    begin = end + 1;
  }
  return false;
}

}  // namespace

bool FullPath(const std::wstring& path, std::wstring* full) {
  std::vector<wchar_t> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD n =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (n == 0) return false;
    // On success n leaves out the terminator and is below the buffer size; otherwise it is the
    // size needed, and the loop tries again with that much room.
    if (n < buffer.size()) {
      full->assign(buffer.data(), n);
      return true;
    }
    buffer.resize(n + 1);
  }
}

// wchar_t is a UTF-16 unit on Windows: the wide forms are the UTF-16 forms of base/utf8.h.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

bool Utf8ToWide(const std::string& utf8, std::wstring* wide) {
  std::u16string units;
  const bool ok = Utf8ToUtf16(utf8, &units);
  wide->assign(units.begin(), units.end());
  return ok;
}

bool WideToUtf8(const std::wstring& wide, std::string* utf8) {
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()), utf8);
}

FileError ToSystemPath(const std::string& path, std::wstring* system_path) {
  std::wstring wide;
  if (path.empty() || !Utf8ToWide(path, &wide)) return FileError::kOther;
  if (wide.compare(0, 4, L"\\\\.\\") == 0 || HasUnsafePart(wide)) return FileError::kNotRegular;
  // A path that already has the prefix is taken literally, without FullPath.
  if (wide.compare(0, 4, L"\\\\?\\") == 0) {
    *system_path = wide;
    return FileError::kNone;
  }
  std::wstring full;
  if (!FullPath(wide, &full)) return FileErrorFromSystem(static_cast<int>(GetLastError()));
  if (full.compare(0, 4, L"\\\\.\\") == 0) return FileError::kNotRegular;
  // \\server\share\f becomes \\?\UNC\server\share\f, with substr(2) dropping the old leading
  // backslashes; C:\a becomes \\?\C:\a. Windows does not normalise what follows the prefix, so
  // full must be absolute by now.
  if (full.compare(0, 2, L"\\\\") == 0)
    *system_path = L"\\\\?\\UNC\\" + full.substr(2);
  else
    *system_path = L"\\\\?\\" + full;
  return FileError::kNone;
}

std::wstring SystemFolderOf(const std::wstring& system_path) {
  std::size_t end = system_path.size();
  while (end > 0 && IsSeparator(system_path[end - 1])) --end;
  // For \\?\C:\out\a.rdt this finds the separator before a.rdt, which leaves \\?\C:\out.
  const std::size_t slash = system_path.find_last_of(L"\\/", end == 0 ? 0 : end - 1);
  if (slash == std::wstring::npos) return L".";
  std::wstring folder = system_path.substr(0, slash);
  // "\\?\C:" needs its separator to name the drive's root folder.
  if (folder.size() >= 2 && folder.back() == L':') folder.push_back(L'\\');
  return folder;
}

/*
 * Converts each path with ToSystemPath before asking Windows about it. Two files that can both be
 * opened are compared by identity, others by absolute name without regard to case. The output
 * check tells names that Windows reserves from paths that are otherwise invalid, then looks at the
 * folder and last at the path itself.
 */
#include "os/path_facts.h"

#include <windows.h>

#include "os/wide_path_win32.h"

namespace {

DWORD AttributesOf(const std::string& path) {
  std::wstring system_path;
  // A path that cannot be converted gives the same value as a failed query, so PathExists answers
  // false for both.
  if (ToSystemPath(path, &system_path) != FileError::kNone) return INVALID_FILE_ATTRIBUTES;
  return GetFileAttributesW(system_path.c_str());
}

// The volume and file index that identify a file, whatever its spelling.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION* info) {
  std::wstring system_path;
  if (ToSystemPath(path, &system_path) != FileError::kNone) return false;
  // Access 0 asks for metadata only, and full sharing avoids a clash with handles that others
  // hold. FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be opened.
  const HANDLE file =
      CreateFileW(system_path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool ok = GetFileInformationByHandle(file, info) != 0;
  CloseHandle(file);
  return ok;
}

// The folder part of a UTF-8 path as the user wrote it, "." when it has none.
std::string UserFolderOf(const std::string& path) {
  std::size_t end = path.size();
  while (end > 1 && (path[end - 1] == '/' || path[end - 1] == '\\')) --end;
  const std::size_t slash = path.find_last_of("/\\", end - 1);
  if (slash == std::string::npos) {
    // C:a.rdt is relative to the current folder of drive C, written C:. and not the same as its
    // root.
    return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) + "." : ".";
  }
  // A root keeps its separator: C:\a.rdt gives C:\, because C: alone would mean the drive's
  // current folder.
  if (slash == 0 || (slash == 2 && path[1] == ':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

}  // namespace

bool PathExists(const std::string& path) { return AttributesOf(path) != INVALID_FILE_ATTRIBUTES; }

bool IsSameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION ia{}, ib{};
  if (FileIdentity(a, &ia) && FileIdentity(b, &ib)) {
    return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
           ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
  }
  // Not both there yet: the absolute spellings, compared as NTFS compares names.
  std::wstring wa, wb;
  if (ToSystemPath(a, &wa) != FileError::kNone || ToSystemPath(b, &wb) != FileError::kNone)
    return a == b;
  return CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(),
                              static_cast<int>(wb.size()), TRUE) == CSTR_EQUAL;
}

std::string OutputFolderProblem(const std::string& path) {
  std::wstring system_path;
  const FileError error = ToSystemPath(path, &system_path);
  if (error == FileError::kNotRegular)
    return "Windows reserves this name (a device, or a name ending in a dot or a space)";
  if (error != FileError::kNone) return "the path is not valid";
  const std::string folder = UserFolderOf(path);
  const DWORD folder_attributes = GetFileAttributesW(SystemFolderOf(system_path).c_str());
  if (folder_attributes == INVALID_FILE_ATTRIBUTES)
    return "the folder " + folder + " does not exist";
  if ((folder_attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return folder + " is not a folder";
  const DWORD attributes = GetFileAttributesW(system_path.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test an output that does not
  // exist yet would look like a folder.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return "it is a folder";
  return "";
}

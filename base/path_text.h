// The folder parts of a path, as text: no file system is asked. Paths use '/' between parts;
// Windows builds take '\' as well.
#pragma once

#include <string>
#include <string_view>

#ifdef _WIN32
inline constexpr char kPathSeparators[] = "/\\";
#else
inline constexpr char kPathSeparators[] = "/";
#endif

// True when c separates the parts of a path on this system.
inline bool IsPathSeparator(char c) {
  return std::string_view(kPathSeparators).find(c) != std::string_view::npos;
}

// The folder of path, ignoring trailing separators: "." when it has none, "/" for the root.
inline std::string FolderOf(const std::string& path) {
  std::size_t end = path.size();
  while (end > 1 && IsPathSeparator(path[end - 1])) --end;
  const std::size_t slash =
      end == 0 ? std::string::npos : path.find_last_of(kPathSeparators, end - 1);
  if (slash == std::string::npos) return ".";
  if (slash == 0) return path.substr(0, 1);
  return path.substr(0, slash);
}

// The folder part of path including its last separator; empty when it has none.
inline std::string FolderPrefix(const std::string& path) {
  const std::size_t slash = path.find_last_of(kPathSeparators);
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// name inside folder, with one separator between them; name alone when folder is empty.
inline std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return IsPathSeparator(folder.back()) ? folder + name : folder + "/" + name;
}

// The folder parts of a path, as text: no file system is asked. Paths use '/' between parts.
#pragma once

#include <string>

// The folder of path, ignoring trailing slashes: "." when it has none, "/" for the root.
inline std::string FolderOf(const std::string& path) {
  std::size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') --end;
  const std::size_t slash = end == 0 ? std::string::npos : path.rfind('/', end - 1);
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The folder part of path including its last slash; empty when it has none.
inline std::string FolderPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// name inside folder, with one slash between them; name alone when folder is empty.
inline std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

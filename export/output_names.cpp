/*
 * Splits a path purely as text into a folder part and a base name, from which the export file
 * names are built; both kinds of slash separate on every platform.
 */
#include "export/output_names.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool IsDriveColon(const std::string& path, std::size_t pos) {
  if (pos != 1 || path[1] != ':') return false;
  const char d = path[0];
  return (d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z');
}

}  // namespace

std::string BaseNameOf(const std::string& path) {
  std::size_t end = path.size();
  while (end > 0 && IsSeparator(path[end - 1])) --end;
  // A drive colon stops the walk as a separator does: "C:plug.v2.rdt" gives "plug.v2", since only
  // the last dot and what follows are cut.
  std::size_t begin = end;
  while (begin > 0 && !IsSeparator(path[begin - 1]) && !IsDriveColon(path, begin - 1)) --begin;
  const std::string part = path.substr(begin, end - begin);
  const std::size_t dot = part.rfind('.');
  return dot == std::string::npos ? part : part.substr(0, dot);
}

std::string ContactsFileName(const std::string& base) { return base + "-contacts.xls"; }

std::string ChannelsFileName(const std::string& base) { return base + "-channels.xls"; }

std::string ListsFileName(const std::string& base) { return base + "-lists.xls"; }

std::string FolderPartOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return {};
  // A slash at position 0 is kept, so "/a.rdt" gives "/" and not the empty text returned for a
  // path without slashes.
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

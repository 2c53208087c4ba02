/*
 * Parses dialog filter notation in two stages: the filter text into name and pattern pairs, then
 * one pattern string into its parts.
 */
#include "platform/file_filter.h"

#include <cstring>

namespace {

std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(const char* text) {
  std::vector<FileFilter> filters;
  if (text == nullptr) return filters;
  std::vector<std::string> parts;
  std::string current;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != '|') {
      current += *p;
      continue;
    }
    parts.push_back(current);
    current.clear();
    // In "A|*.a||B|*.b" the bar after "*.a" stores that part and stops here, so B is not read.
    if (p[1] == '|') break;  // "||" ends the list
  }
  if (!current.empty()) parts.push_back(current);
  // Steps by pairs; the bound leaves out an odd last part.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    filters.push_back({parts[i], parts[i + 1]});
  }
  return filters;
}

std::vector<std::string> SplitPatterns(const std::string& pattern) {
  std::vector<std::string> patterns;
  std::size_t start = 0;
  while (start <= pattern.size()) {
    std::size_t end = pattern.find(';', start);
    if (end == std::string::npos) end = pattern.size();
    std::string one = Trimmed(pattern.substr(start, end - start));
    if (!one.empty()) patterns.push_back(one);
    // At the last pattern end is the size, so start passes it and the loop stops.
    start = end + 1;
  }
  return patterns;
}

// The "|" notation of file-dialog filters: "Name | pattern | Name | pattern ||".
#pragma once

#include <string>
#include <vector>

struct FileFilter {
  std::string name;     // as written, surrounding spaces included
  std::string pattern;  // as written; several patterns are separated by ";"
};

// Splits a filter text into its entries; "||" (or the end of the text) ends the list, and a
// name without a pattern is dropped.
std::vector<FileFilter> ParseFileFilter(const char* text);

// The single patterns of an entry, spaces around each removed ("*.rdt", "*.*").
std::vector<std::string> SplitPatterns(const std::string& pattern);

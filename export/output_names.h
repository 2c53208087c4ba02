// The names of the workbooks proposed for a codeplug file, shared by the window and the
// command line so that both propose the same files.
#pragma once

#include <string>

// The file-name part of path without its directory and its last extension: everything after the
// last backslash, slash or drive colon ("C:" at the start), up to but not including the last full
// stop of that part; the whole part when it has no full stop. Trailing separators are skipped, so
// "radios/club.rdt/" gives "club" like "radios/club.rdt" does, and a path made only of
// separators gives the empty text.
std::string BaseNameOf(const std::string& path);

// The folder part of path: everything before its last slash or backslash (the root "/" for a
// file in it), the empty text when path names no folder.
std::string FolderPartOf(const std::string& path);

// base + "-contacts.xls"
std::string ContactsFileName(const std::string& base);

// base + "-channels.xls"
std::string ChannelsFileName(const std::string& base);

// base + "-lists.xls"
std::string ListsFileName(const std::string& base);

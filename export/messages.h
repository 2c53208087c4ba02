// The texts that the front ends show about a codeplug: the load failures, the empty contact
// list, the one-line summary, and the window's status line and outcome texts, which the web page
// shows as well.
#pragma once

#include <cstdint>
#include <string>

inline constexpr char kLoadFailedText[] = "Failed to load Codeplug; the specified file is invalid.";
inline constexpr char kTablesFailedText[] =
    "Failed to load internal data tables; probable issue with Codeplug file.";
inline constexpr char kNoContactsText[] = "There are no valid contacts in the Codeplug to export.";
inline constexpr char kLoadedText[] = "Successfully loaded Codeplug!";
inline constexpr char kExportedText[] = "All information successfully exported!";

// The status line before any codeplug and after each load failure.
inline constexpr char kNothingLoadedStatus[] = "(No Codeplug yet loaded.)";
inline constexpr char kLoadFailedStatus[] = " - - Invalid Codeplug file - -";
inline constexpr char kTablesFailedStatus[] =
    " - - Issue with Codeplug; unable to read data tables - -";

// What to say when one or both workbooks could not be written; null when both were.
const char* WriteFailureText(bool contactsSaved, bool channelsSaved);

// "Radio Name: <name>, ID: <id>, <n> Contacts, <m> Channels." with the name as given.
std::string SummaryText(const char* radioName, std::uint32_t radioId, int contacts, int channels);
// The same with the name in UTF-16, for the window, which shows every character of it.
std::u16string SummaryText(const char16_t* radioName, std::uint32_t radioId, int contacts,
                           int channels);

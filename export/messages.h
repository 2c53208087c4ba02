// The texts that the front ends show about a codeplug: the load failures, the empty contact
// list, the one-line summary, and the window's status line and outcome texts, which the web page
// shows as well. All of them are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CCodeplug;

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
// The lists workbook: written, and not written.
inline constexpr char kListsExportedText[] =
    "Zones, scan lists and group lists successfully exported!";
inline constexpr char kListsWriteFailedText[] =
    "Failed to write the Lists workbook; zones, scan lists and group lists were not exported.";

// The radio's name in a loaded codeplug, as UTF-8 text.
std::string RadioNameText(const CCodeplug& codeplug);
// "Radio Name: <name>, ID: <id>, <n> Contacts, <m> Channels." with the name as given.
std::string SummaryText(std::string_view radioName, std::uint32_t radioId, int contacts,
                        int channels);

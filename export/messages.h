// The texts that the window and the command line both show about a codeplug: the load failures,
// the empty contact list and the one-line summary. All of them are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr char kLoadFailedText[] = "Failed to load Codeplug; the specified file is invalid.";
inline constexpr char kTablesFailedText[] =
    "Failed to load internal data tables; probable issue with Codeplug file.";
inline constexpr char kNoContactsText[] = "There are no valid contacts in the Codeplug to export.";

// "Radio Name: <name>, ID: <id>, <n> Contacts, <m> Channels." with the name as given.
std::string SummaryText(std::string_view radioName, std::uint32_t radioId, int contacts,
                        int channels);

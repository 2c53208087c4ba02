#include "export/messages.h"

std::string SummaryText(const char* radioName, std::uint32_t radioId, int contacts, int channels) {
  return std::string("Radio Name: ") + (radioName != nullptr ? radioName : "") +
         ", ID: " + std::to_string(radioId) + ", " + std::to_string(contacts) + " Contacts, " +
         std::to_string(channels) + " Channels.";
}

std::u16string SummaryText(const char16_t* radioName, std::uint32_t radioId, int contacts,
                           int channels) {
  // The rest of the line is ASCII, so it widens unit by unit.
  const std::string rest = SummaryText("", radioId, contacts, channels).substr(12);
  std::u16string summary = u"Radio Name: ";
  if (radioName != nullptr) summary += radioName;
  for (const char c : rest) summary.push_back(static_cast<char16_t>(c));
  return summary;
}

const char* WriteFailureText(bool contactsSaved, bool channelsSaved) {
  if (!contactsSaved && !channelsSaved) {
    return "Failed to write the Contacts and the Channels workbooks; nothing was exported.";
  }
  if (!contactsSaved) return "Failed to write the Contacts workbook; contacts were not exported.";
  if (!channelsSaved) return "Failed to write the Channels workbook; channels were not exported.";
  return nullptr;
}

/*
 * Builds the radio name, summary and write failure texts, and leaves showing them to the caller.
 */
#include "export/messages.h"

#include "base/utf8.h"
#include "codeplug/codeplug.h"

std::string RadioNameText(const CCodeplug& codeplug) {
  // Zeroed room for the 16 name units and the zero that ends the text for the conversion.
  char16_t name[codeplug::kNameTextSize] = {};
  codeplug.GetRadioWName(name);
  return Utf16ToUtf8Text(name);
}

std::string SummaryText(std::string_view radioName, std::uint32_t radioId, int contacts,
                        int channels) {
  std::string summary = "Radio Name: ";
  summary += radioName;
  summary += ", ID: " + std::to_string(radioId) + ", " + std::to_string(contacts) + " Contacts, " +
             std::to_string(channels) + " Channels.";
  return summary;
}

const char* WriteFailureText(bool contactsSaved, bool channelsSaved) {
  // The double failure is tested first, so each later test means that this workbook alone failed.
  if (!contactsSaved && !channelsSaved) {
    return "Failed to write the Contacts and the Channels workbooks; nothing was exported.";
  }
  if (!contactsSaved) return "Failed to write the Contacts workbook; contacts were not exported.";
  if (!channelsSaved) return "Failed to write the Channels workbook; channels were not exported.";
  return nullptr;
}

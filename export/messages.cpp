#include "export/messages.h"

std::string SummaryText(std::string_view radioName, std::uint32_t radioId, int contacts,
                        int channels) {
  std::string summary = "Radio Name: ";
  summary += radioName;
  summary += ", ID: " + std::to_string(radioId) + ", " + std::to_string(contacts) + " Contacts, " +
             std::to_string(channels) + " Channels.";
  return summary;
}

#include "export/messages.h"

std::string SummaryText(const char* radioName, std::uint32_t radioId, int contacts, int channels) {
  return std::string("Radio Name: ") + (radioName != nullptr ? radioName : "") +
         ", ID: " + std::to_string(radioId) + ", " + std::to_string(contacts) + " Contacts, " +
         std::to_string(channels) + " Channels.";
}

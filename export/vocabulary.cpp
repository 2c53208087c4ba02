/*
 * Turns raw bits of contact and channel records into cell texts, and holds the column titles above
 * them. The functions keep no state: they test or mask the argument and return a constant, except
 * that ToneValueText may have its text built in the caller's buffer.
 */
#include "export/vocabulary.h"

#include "codeplug/channel_record.h"

namespace vocabulary {

// Title i heads column i. With the bound fixed in the header, one title too many fails to compile,
// but one too few leaves a null pointer at the end.
const char* const kContactHeaders[kContactColumns] = {"No", "Call Alias", "Call Type", "Call ID",
                                                      "Receive Tone"};

const char* const kDigitalHeaders[kDigitalColumns] = {
    "No",
    "Channel Alias",
    "Digital Id",
    "Color Code",
    "Time Slot",
    "Scan List",
    "Auto Scan Start",
    "Rx Only",
    "Talk Around",
    "Lone Worker",
    "VOX",
    "Receive Frequency",
    "RX Ref Frequency",
    "RX Group List",
    "Emergency Alarm Indication",
    "Emergency Alarm Ack",
    "Emergency Call Indication",
    "Transmit Frequency",
    "TX Ref Frequency",
    "TX Contact",
    "Emergency System",
    "Power Level",
    "TX Admit",
    "TX Time-out Time[s]",
    "TOT Re-key Time[s]",
    "TOT Pre-Alert Time[s]",
    "Private Call Confirmed",
    "Data Call Confirmed",
};

// CTCSS/CDCSS stands here twice, at index 15 for receive and 22 for transmit, so only the position
// tells these columns apart.
const char* const kAnalogHeaders[kAnalogColumns] = {
    "No",
    "Channel Alias",
    "Squelch Level",
    "Channel Band [KHz]",
    "Personality List",
    "Scan List",
    "Auto Scan Start",
    "Rx Only",
    "Talk Around",
    "Lone Worker",
    "VOX",
    "Scrambler",
    "Emp De-emp",
    "Receive Frequency",
    "RX CTCSS/CDCSS Type",
    "CTCSS/CDCSS",
    "Rx Ref Frequency",
    "Rx Squelch Mode",
    "Monitor Squelch Mode",
    "Channel Switch Squelch Mode",
    "Transmit Frequency",
    "TX CTCSS/CDCSS Type",
    "CTCSS/CDCSS",
    "TX Ref Frequency",
    "Power Level",
    "Tx Admit",
    "Reverse Burst/Turn off code",
    "TX Time-out Time[s]",
    "TOT Re-Key Time[s]",
    "TOT Pre-Alert Time[s]",
    "CTCSS Tail Revert Option",
};

const char* const kScanListSettingHeaders[kScanListSettingColumns] = {
    "Priority Channel 1", "Priority Channel 2", "TX Designated Channel"};

const char* CallTypeText(std::uint8_t type) {
  // The mask drops bits 2 to 5, so the receive tone bit 0x20 does not disturb the type: 0xE1
  // becomes 0xC1, a group call.
  switch (type & 0xC3) {
    case 0xC1:
      return "Group Call";
    case 0xC2:
      return "Private Call";
    default:
      return "All Call";
  }
}

const char* ReceiveToneText(std::uint8_t type) { return (type & 0x20) != 0 ? kYes : kNo; }

const char* FlagText(int flag) { return flag != 0 ? kOn : kOff; }

const char* PowerText(int high) { return high != 0 ? kHigh : kLow; }

const char* RefFrequencyText(int level) {
  switch (level) {
    case 0:
      return kLow;
    case 1:
      return kMedium;
    default:
      return kHigh;  // 2, and 3 (both bits set) as the highest level the bits can say
  }
}

const char* DigitalAdmitText(int criteria) {
  static const char* const kWords[4] = {"Always", "Channel Free", "Correct PL", "Color Code Free"};
  // Masking keeps the index within the four words: 5 reads as 1.
  return kWords[criteria & 3];
}

const char* AnalogAdmitText(int criteria) {
  static const char* const kWords[4] = {"Aways Allow", "Channel Free", "CTCSS/CDCSS Locked",
                                        "Never Allow"};
  return kWords[criteria & 3];
}

const char* ToneTypeText(unsigned code) { return (code & 0x8000) != 0 ? kDtcss : kCtcss; }

const char* ToneValueText(unsigned code, char* out) {
  // 0xFFFF needs its own test, as its top two bits are 11, not 01. 0x4123 gives NONE, while 0x8023
  // goes on to FormatTone. For NONE out stays unwritten, so read the returned pointer.
  if (code == 0xFFFF || (code & 0xC000) == 0x4000) return kNoTone;
  return CChannelRecord::FormatTone(out, code);
}

}  // namespace vocabulary

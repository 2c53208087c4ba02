// The fixed words of the two workbooks, exactly as the importing software expects them (some of
// them, such as "Aways Allow", look like typos and must stay as they are).
#pragma once

#include <cstdint>

namespace vocabulary {

inline constexpr char kContactsSheet[] = "Contacts";
inline constexpr char kAnalogSheet[] = "Analog Channel";
inline constexpr char kDigitalSheet[] = "Digital Channel";

inline constexpr int kContactColumns = 5;
inline constexpr int kDigitalColumns = 28;
inline constexpr int kAnalogColumns = 31;
extern const char* const kContactHeaders[kContactColumns];
extern const char* const kDigitalHeaders[kDigitalColumns];
extern const char* const kAnalogHeaders[kAnalogColumns];

// The credit sheet of the channels workbook: its name, row 1 and row 3 of column 0.
inline constexpr char kCreditSheet[] = "Credits 2015";
inline constexpr char kCreditLine[] = "Created for Dorvane by the authors of VarnokDataExporter";
inline constexpr char kCreditAddress[] = "https://example.org/varnok-data-exporter";

inline constexpr char kOn[] = "On";
inline constexpr char kOff[] = "Off";
inline constexpr char kYes[] = "Yes";
inline constexpr char kNo[] = "No";
inline constexpr char kHigh[] = "High";
inline constexpr char kLow[] = "Low";
inline constexpr char kMedium[] = "Medium";
inline constexpr char kNoneReference[] = "None";
inline constexpr char kNoTone[] = "NONE";
inline constexpr char kNoTxToneType[] = "None";
inline constexpr char kCtcss[] = "CTCSS";
inline constexpr char kDtcss[] = "DTCSS";
inline constexpr char kInfinite[] = "Infinite";
inline constexpr char kDigitalId[] = "1";
inline constexpr char kPreAlertTime[] = "0";
inline constexpr char kPersonality[] = "Personality 1";
inline constexpr char kTight[] = "Tight";
inline constexpr char kNormal[] = "Normal";
inline constexpr char kWideBand[] = "25";
inline constexpr char kNarrowBand[] = "12.5";
inline constexpr char kRxSquelchMode[] = "CTCSS/DCS and Audio";
inline constexpr char kMonitorSquelchMode[] = "Carrier";
inline constexpr char kSwitchSquelchMode[] = "RX Squelch Mode";

// The lists workbook: its sheets, the name column of each, and the member columns' headers,
// which are the word, a space and the 1-based slot ("Channel 1" ... "Channel 16").
inline constexpr char kZonesSheet[] = "Zones";
inline constexpr char kScanListsSheet[] = "Scan Lists";
inline constexpr char kGroupListsSheet[] = "RX Group Lists";
inline constexpr char kNumberHeader[] = "No";
inline constexpr char kZoneNameHeader[] = "Zone Name";
inline constexpr char kScanListNameHeader[] = "Scan List Name";
inline constexpr char kGroupListNameHeader[] = "Group List Name";
inline constexpr int kScanListSettingColumns = 3;
extern const char* const kScanListSettingHeaders[kScanListSettingColumns];
inline constexpr char kChannelMemberHeader[] = "Channel";
inline constexpr char kContactMemberHeader[] = "Contact";
// The scan list settings that name no channel: the selected one, none, the last active one.
inline constexpr char kSelectedChannel[] = "Selected";
inline constexpr char kNoPriorityChannel[] = "None";
inline constexpr char kLastActiveChannel[] = "Last Active Channel";
// A member reference past the end of its table reads "(no channel N)" / "(no contact N)".
inline constexpr char kMissingChannel[] = "no channel";
inline constexpr char kMissingContact[] = "no contact";

// "Group Call", "Private Call" or "All Call" from a contact's type byte.
const char* CallTypeText(std::uint8_t type);
// "Yes" when the type byte asks for a receive tone, else "No".
const char* ReceiveToneText(std::uint8_t type);
// "On" / "Off" for a 1 / 0 flag.
const char* FlagText(int flag);
const char* PowerText(int high);
// "Low", "Medium", "High" for levels 0, 1, 2; level 3 (both bits set) also reads "High".
const char* RefFrequencyText(int level);
const char* DigitalAdmitText(int criteria);
const char* AnalogAdmitText(int criteria);
// "DTCSS" when bit 15 of a tone code other than 0xFFFF is set, else "CTCSS".
const char* ToneTypeText(unsigned code);
// The value text of a tone into out (kCellTextSize bytes): "NONE" for no tone and for codes of
// kind 01, which have no text form.
const char* ToneValueText(unsigned code, char* out);

}  // namespace vocabulary

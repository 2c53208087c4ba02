// Builds RDT codeplug images from a short description: the fixtures of the tests and the
// engine of rdt-make.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rdt {

// Every name below is UTF-8 text, stored as its UTF-16 units (the first 16 of them); see
// NameUnits for what else a fixture may put there.
struct Contact {
  std::uint32_t callId = 0;
  std::uint8_t type = 0xC1;
  std::string name;
};

struct Channel {
  std::string name;
  int mode = 1;
  bool wide = false, autoScan = false, tightSquelch = false, loneWorker = false, talkAround = false,
       rxOnly = false;
  int timeSlot = 1, colorCode = 1;
  bool privateCallConfirmed = false, dataCallConfirmed = false;
  int rxRef = 0;
  bool emergencyAck = false;
  int txRef = 0;
  bool reverseBurst = false, tailRevert120 = false, vox = false, highPower = false;
  int admit = 0;
  std::uint16_t contactIndex = 0;
  std::uint8_t timeoutByte = 0, rekey = 0, emergencyIndex = 0, scanIndex = 0, groupIndex = 0;
  std::uint32_t rxFrequency = 0x44512500, txFrequency = 0x44512500;  // BCD words
  std::uint16_t rxTone = 0xFFFF, txTone = 0xFFFF;
};

// The settings and members of a scan list. The three settings hold 0xFFFF (none, or for the
// designated channel the last active one), 0 (the selected channel) or a 1-based channel index.
struct ScanListMembers {
  std::uint16_t priority1 = 0xFFFF, priority2 = 0xFFFF, txDesignated = 0xFFFF;
  std::vector<std::uint16_t> channels;  // up to 31 references, 0 = an empty slot
};

struct Description {
  std::string radioName;
  std::uint32_t radioId = 0;
  std::vector<Contact> contacts;
  std::vector<Channel> channels;
  std::vector<std::string> scanLists, groupLists, emergencySystems, named64s;
  // The members of the named records above, by position: zoneChannels[i] belongs to named64s[i]
  // (a zone: up to 16 channel references), scanListMembers[i] to scanLists[i], groupListContacts[i]
  // to groupLists[i] (up to 32 contact references). A record without an entry here has all bytes
  // after its name zero; references past a record's slots are cut.
  std::vector<std::vector<std::uint16_t>> zoneChannels;
  std::vector<ScanListMembers> scanListMembers;
  std::vector<std::vector<std::uint16_t>> groupListContacts;
};

// Exactly 262709 bytes with the 16-byte signature; the slot after the last record of each table
// carries an end mark. Lists longer than a table's room are cut to it.
std::vector<std::uint8_t> BuildImage(const Description& d);
// Writes the image to a temporary file beside path, then renames it over path.
bool WriteRdtFile(const std::string& path, const Description& d, std::string* error);
// "445.125" -> 0x44512500: up to three digits, optionally a point and up to five digits.
// Returns 0 for text that is not such a number (0 is never a valid frequency word otherwise
// produced, except for "0").
std::uint32_t BcdFrequencyWord(const std::string& mhz);
// "none" -> 0xFFFF, "088.5" -> 0x0885, "D023N" -> 0x8023, "D023I" -> 0xC023; false on bad text.
bool ParseToneText(const std::string& text, std::uint16_t* code);
// The UTF-16 units of a name's text. The text is UTF-8; for fixtures that need units no valid
// text has, a surrogate code point in the three-byte form (ED A0 80 for U+D800) gives that unit
// alone, and a byte that starts no UTF-8 sequence gives the unit of the same number (so "Caf\xE9"
// reads as Latin-1). wellFormed, when given, tells whether the text was valid UTF-8 throughout.
std::u16string NameUnits(const std::string& text, bool* wellFormed = nullptr);
// Parses the line-based description format of tools/README.md; error names the line.
bool ParseDescription(const std::string& text, Description* out, std::string* error);

}  // namespace rdt

// BuildImage and WriteRdtFile: a description laid out as a codeplug image, and its safe write.
#include <algorithm>
#include <cstring>

#include "base/little_endian.h"
#include "codeplug/codeplug.h"
#include "codeplug/signature.h"
#include "os/output_file.h"
#include "tools/rdt_builder.h"

namespace rdt {
namespace {

using Image = std::vector<std::uint8_t>;

// A name field thus takes 32 bytes, which is why the members of a named record start at offset 32.
constexpr std::size_t kNameUnits = 16;

// The leading :: reaches the pointer versions, which the same names here would otherwise hide. No
// bounds are checked, so at must leave room for the whole value.
void put_u16_le(Image& img, std::size_t at, std::uint16_t v) { ::put_u16_le(img.data() + at, v); }
void put_u24_le(Image& img, std::size_t at, std::uint32_t v) { ::put_u24_le(img.data() + at, v); }
void put_u32_le(Image& img, std::size_t at, std::uint32_t v) { ::put_u32_le(img.data() + at, v); }

// The name's UTF-16 units as UTF-16LE; at most 16, the rest zero units.
void PutName(Image& img, std::size_t at, const std::string& name) {
  const std::u16string units = NameUnits(name);
  const std::size_t n = std::min(units.size(), kNameUnits);
  // Writes all 16 units whatever the length; a name of 16 units or more fills the field with no
  // zero unit behind it.
  for (std::size_t i = 0; i < kNameUnits; ++i) put_u16_le(img, at + 2 * i, i < n ? units[i] : 0);
}

std::uint8_t Flag(bool on, int bit) { return static_cast<std::uint8_t>(on ? 1u << bit : 0u); }
// Masks before shifting, so a value too large for its width loses its high bits and cannot spill
// into neighbouring fields: Field(5, 2, 2) keeps 5 & 3 = 1 and gives 4.
std::uint8_t Field(int value, int low, int width) {
  return static_cast<std::uint8_t>((static_cast<unsigned>(value) & ((1u << width) - 1)) << low);
}

// Visits every slot of the table and not just the used ones, because an empty slot is not all
// zeros and the image starts zeroed. Contacts past kMaxContacts are dropped without an error.
void PutContacts(Image& img, const std::vector<Contact>& contacts) {
  for (int i = 0; i < CCodeplug::kMaxContacts; ++i) {
    std::size_t at = CCodeplug::kContactTableOffset + i * CContactRecord::kSize;
    if (i < static_cast<int>(contacts.size())) {
      const Contact& c = contacts[i];
      put_u24_le(img, at, c.callId);
      img[at + 3] = c.type;
      PutName(img, at + 4, c.name);
    } else {  // an empty slot, as the radio leaves it
      put_u24_le(img, at, 0xFFFFFF);
      img[at + 3] = 0xC0;
      PutName(img, at + 4, "");
    }
  }
}

// Packs one channel into its record: flags and small fields in bytes 0 to 4, then whole bytes and
// little-endian words, with the name at 32. Bytes 5, 13 to 15 and 28 to 31 are not written and
// keep the zeros from BuildImage.
void PutChannel(Image& img, std::size_t at, const Channel& c) {
  img[at + 0] = Field(c.mode, 0, 2) | Flag(c.wide, 3) | Flag(c.autoScan, 4) |
                Flag(c.tightSquelch, 5) | Flag(c.loneWorker, 7);
  // With both flags off, timeSlot 2 and colorCode 1 give 2 << 2 | 1 << 4 = 0x18.
  img[at + 1] = Flag(c.talkAround, 0) | Flag(c.rxOnly, 1) | Field(c.timeSlot, 2, 2) |
                Field(c.colorCode, 4, 4);
  img[at + 2] = Flag(c.privateCallConfirmed, 6) | Flag(c.dataCallConfirmed, 7);
  img[at + 3] = Field(c.rxRef, 0, 2) | Flag(c.emergencyAck, 3);
  img[at + 4] = Field(c.txRef, 0, 2) | Flag(c.reverseBurst, 2) | Flag(c.tailRevert120, 3) |
                Flag(c.vox, 4) | Flag(c.highPower, 5) | Field(c.admit, 6, 2);
  put_u16_le(img, at + 6, c.contactIndex);
  img[at + 8] = c.timeoutByte;
  img[at + 9] = c.rekey;
  img[at + 10] = c.emergencyIndex;
  img[at + 11] = c.scanIndex;
  img[at + 12] = c.groupIndex;
  put_u32_le(img, at + 16, c.rxFrequency);
  put_u32_le(img, at + 20, c.txFrequency);
  put_u16_le(img, at + 24, c.rxTone);
  put_u16_le(img, at + 26, c.txTone);
  PutName(img, at + 32, c.name);
}

void PutChannels(Image& img, const std::vector<Channel>& channels) {
  for (int i = 0; i < CCodeplug::kMaxChannels; ++i) {
    std::size_t at = CCodeplug::kChannelTableOffset + i * CChannelRecord::kSize;
    if (i < static_cast<int>(channels.size())) {
      PutChannel(img, at, channels[i]);
    } else {  // an empty slot: 0xFF settings, empty name
      // Covers bytes 0 to 31, including those PutChannel leaves at zero; the name that follows is
      // written as zeros, not 0xFF.
      std::fill(img.begin() + at, img.begin() + at + 32, 0xFF);
      PutName(img, at + 32, "");
    }
  }
}

// Names into a table of named records; the slot after the last one keeps its empty name.
void PutNames(Image& img, std::size_t offset, std::size_t size, int max,
              const std::vector<std::string>& names) {
  int n = std::min(max, static_cast<int>(names.size()));
  for (int i = 0; i < n; ++i) PutName(img, offset + i * size, names[i]);
}

// References of 2 bytes each from at on, at most slots of them.
void PutReferences(Image& img, std::size_t at, int slots, const std::vector<std::uint16_t>& refs) {
  // Surplus references are dropped so that they cannot run past the slots given; unused slots stay
  // zero.
  const int n = std::min(slots, static_cast<int>(refs.size()));
  for (int i = 0; i < n; ++i) put_u16_le(img, at + 2 * static_cast<std::size_t>(i), refs[i]);
}

// Joins each member list to the name with the same index. A list without a name there is skipped,
// so three zone lists with two names write only two. Only bytes from 32 on are touched, which
// leaves the names from PutNames intact.
void PutMembers(Image& img, const Description& d) {
  for (std::size_t i = 0; i < d.zoneChannels.size() && i < d.named64s.size() &&
                          i < static_cast<std::size_t>(CCodeplug::kMaxNamed64);
       ++i) {
    PutReferences(img, CCodeplug::kNamed64TableOffset + i * CNamed64Record::kSize + 32,
                  CNamed64Record::kChannelSlots, d.zoneChannels[i]);
  }
  for (std::size_t i = 0; i < d.scanListMembers.size() && i < d.scanLists.size() &&
                          i < static_cast<std::size_t>(CCodeplug::kMaxScanLists);
       ++i) {
    const ScanListMembers& m = d.scanListMembers[i];
    const std::size_t at = CCodeplug::kScanListTableOffset + i * CScanListRecord::kSize;
    put_u16_le(img, at + 32, m.priority1);
    put_u16_le(img, at + 34, m.priority2);
    put_u16_le(img, at + 36, m.txDesignated);
    PutReferences(img, at + 42, CScanListRecord::kChannelSlots, m.channels);
  }
  for (std::size_t i = 0; i < d.groupListContacts.size() && i < d.groupLists.size() &&
                          i < static_cast<std::size_t>(CCodeplug::kMaxGroupLists);
       ++i) {
    PutReferences(img, CCodeplug::kGroupListTableOffset + i * CGroupListRecord::kSize + 32,
                  CGroupListRecord::kContactSlots, d.groupListContacts[i]);
  }
}

}  // namespace

// Starts from a zeroed image of fixed size, which the writers rely on for every byte they skip.
std::vector<std::uint8_t> BuildImage(const Description& d) {
  Image img(CCodeplug::kImageSize, 0);
  // The signature, then the sixth letter of "Target" that the loader does not compare.
  std::copy(std::begin(kCodeplugSignature), std::end(kCodeplugSignature), img.begin());
  img[kCodeplugSignatureSize] = 't';
  put_u24_le(img, CCodeplug::kRadioIdOffset, d.radioId);
  PutName(img, CCodeplug::kRadioNameOffset, d.radioName);
  PutNames(img, CCodeplug::kEmergencySystemTableOffset, CEmergencySystemRecord::kSize,
           CCodeplug::kMaxEmergencySystems, d.emergencySystems);
  PutContacts(img, d.contacts);
  PutNames(img, CCodeplug::kGroupListTableOffset, CGroupListRecord::kSize,
           CCodeplug::kMaxGroupLists, d.groupLists);
  PutNames(img, CCodeplug::kNamed64TableOffset, CNamed64Record::kSize, CCodeplug::kMaxNamed64,
           d.named64s);
  PutNames(img, CCodeplug::kScanListTableOffset, CScanListRecord::kSize, CCodeplug::kMaxScanLists,
           d.scanLists);
  PutMembers(img, d);
  PutChannels(img, d.channels);
  return img;
}

namespace {

// Always returns false, so a caller can report and return in one statement. The system's own text
// wins; FileErrorText(why) fills in when there is none. A null error skips the message.
bool Fail(std::string* error, const std::string& what, const OutputFile& out, FileError why) {
  if (error != nullptr) {
    *error = what + ": " + (out.SystemText().empty() ? FileErrorText(why) : out.SystemText());
  }
  return false;
}

}  // namespace

bool WriteRdtFile(const std::string& path, const Description& d, std::string* error) {
  Image img = BuildImage(d);
  // Staged beside path and moved over it, so a failed run leaves an existing file as it was.
  OutputFile out;
  FileError why = out.Stage(path, ReplaceRule::kReplace);
  if (why != FileError::kNone)
    return Fail(error, "cannot create a temporary file beside " + path, out, why);
  why = out.Write(img.data(), img.size());
  // Publish runs only after a complete write, and why keeps whichever step failed first, so both
  // share the message below.
  if (why == FileError::kNone) why = out.Publish();
  if (why != FileError::kNone) return Fail(error, "cannot write " + path, out, why);
  return true;
}

}  // namespace rdt

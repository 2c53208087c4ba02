#include "codeplug/channel_record.h"

#include <cstring>

#include "codeplug/byte_order.h"
#include "codeplug/record_name.h"

// Record layout (bit 0 = least significant):
//   byte 0     bits 0-1 mode (2 = digital), 3 wide, 4 auto scan, 5 tight squelch, 7 lone worker;
//              0xFF as a whole ends the table
//   byte 1     bit 0 talk around, 1 receive only, 2-3 time slot, 4-7 colour code
//   byte 2     bit 6 private call confirmed, 7 data call confirmed
//   byte 3     bits 0-1 receive reference, 3 emergency alarm acknowledge
//   byte 4     bits 0-1 transmit reference, 2 reverse burst, 3 tail revert 120, 4 VOX,
//              5 high power, 6-7 admit criteria
//   bytes 6-7  contact index      byte 8 time-out step (mod 38)   byte 9 re-key time
//   byte 10    emergency system   byte 11 scan list               byte 12 receive group list
//   16-19 / 20-23  receive / transmit frequency, 8 BCD digits
//   24-25 / 26-27  receive / transmit tone code (0xFFFF = none)
//   32-63      name, 16 UTF-16LE units
namespace {
constexpr std::size_t kRxFrequencyOffset = 16;
constexpr std::size_t kTxFrequencyOffset = 20;
constexpr std::size_t kRxToneOffset = 24;
constexpr std::size_t kTxToneOffset = 26;
constexpr std::size_t kNameOffset = 32;
constexpr int kTimeoutSteps = 38;

int Bit(std::uint8_t byte, int bit) { return (byte >> bit) & 1; }
int Bits(std::uint8_t byte, int low, int width) { return (byte >> low) & ((1 << width) - 1); }
}  // namespace

CChannelRecord::CChannelRecord() {
  std::memset(m_data, 0xFF, kNameOffset);
  std::memset(m_data + kNameOffset, 0, kSize - kNameOffset);
}

CChannelRecord::~CChannelRecord() {}

void CChannelRecord::CopyFrom(const std::uint8_t* src) { std::memcpy(m_data, src, kSize); }

bool CChannelRecord::IsEndMarker() const {
  return m_data[0] == 0xFF || codeplug::get_u16_le(m_data + kNameOffset) == 0;
}

bool CChannelRecord::IsDigital() const { return (m_data[0] & 3) == 2; }

char* CChannelRecord::GetName(char* out) const {
  return codeplug::ExtractName(m_data + kNameOffset, out);
}

char16_t* CChannelRecord::GetWName(char16_t* out) const {
  return codeplug::ExtractWideName(m_data + kNameOffset, out);
}

double CChannelRecord::GetRxFrequency() const {
  return DecodeBcdFrequency(codeplug::get_u32_le(m_data + kRxFrequencyOffset));
}

double CChannelRecord::GetTxFrequency() const {
  return DecodeBcdFrequency(codeplug::get_u32_le(m_data + kTxFrequencyOffset));
}

int CChannelRecord::GetRxTone() const { return codeplug::get_u16_le(m_data + kRxToneOffset); }
int CChannelRecord::GetTxTone() const { return codeplug::get_u16_le(m_data + kTxToneOffset); }

int CChannelRecord::IsWideBand() const { return Bit(m_data[0], 3); }
int CChannelRecord::IsAutoScanStart() const { return Bit(m_data[0], 4); }
int CChannelRecord::IsTightSquelch() const { return Bit(m_data[0], 5); }
int CChannelRecord::IsLoneWorker() const { return Bit(m_data[0], 7); }
int CChannelRecord::IsTalkAround() const { return Bit(m_data[1], 0); }
int CChannelRecord::IsRxOnly() const { return Bit(m_data[1], 1); }
int CChannelRecord::GetTimeSlot() const { return Bits(m_data[1], 2, 2); }
int CChannelRecord::GetColorCode() const { return Bits(m_data[1], 4, 4); }
int CChannelRecord::IsPrivateCallConfirmed() const { return Bit(m_data[2], 6); }
int CChannelRecord::IsDataCallConfirmed() const { return Bit(m_data[2], 7); }
int CChannelRecord::GetRxRefFrequency() const { return Bits(m_data[3], 0, 2); }
int CChannelRecord::IsEmergencyAlarmAck() const { return Bit(m_data[3], 3); }
int CChannelRecord::GetTxRefFrequency() const { return Bits(m_data[4], 0, 2); }
int CChannelRecord::IsReverseBurst() const { return Bit(m_data[4], 2); }
int CChannelRecord::GetTailRevertOption() const { return Bit(m_data[4], 3) ? 120 : 180; }
int CChannelRecord::IsVox() const { return Bit(m_data[4], 4); }
int CChannelRecord::IsHighPower() const { return Bit(m_data[4], 5); }
int CChannelRecord::GetAdmitCriteria() const { return Bits(m_data[4], 6, 2); }
int CChannelRecord::GetContactIndex() const { return codeplug::get_u16_le(m_data + 6); }
int CChannelRecord::GetTimeoutIndex() const { return m_data[8] % kTimeoutSteps; }
int CChannelRecord::GetRekeyTime() const { return m_data[9]; }
int CChannelRecord::GetEmergencySystemIndex() const { return m_data[10]; }
int CChannelRecord::GetScanListIndex() const { return m_data[11]; }
int CChannelRecord::GetGroupListIndex() const { return m_data[12]; }

char CChannelRecord::BcdDigit(unsigned nibble) {
  return nibble <= 9 ? static_cast<char>('0' + nibble) : '0';
}

// The eight digits "ddd.ddddd" as a whole number of 10 Hz steps, divided by 100000: one correctly
// rounded division gives the same double as reading the decimal text would.
double CChannelRecord::DecodeBcdFrequency(std::uint32_t word) {
  std::uint32_t steps = 0;
  for (int shift = 28; shift >= 0; shift -= 4) {
    steps = 10 * steps + static_cast<std::uint32_t>(BcdDigit((word >> shift) & 0xF) - '0');
  }
  return static_cast<double>(steps) / 100000.0;
}

char* CChannelRecord::FormatTone(char* out, unsigned code) {
  switch (code & 0xC000) {
    case 0x0000:
      out[0] = BcdDigit((code >> 12) & 0xF);
      out[1] = BcdDigit((code >> 8) & 0xF);
      out[2] = BcdDigit((code >> 4) & 0xF);
      out[3] = '.';
      out[4] = BcdDigit(code & 0xF);
      out[5] = '\0';
      break;
    case 0x8000:
    case 0xC000:
      out[0] = 'D';
      out[1] = BcdDigit((code >> 8) & 0xF);
      out[2] = BcdDigit((code >> 4) & 0xF);
      out[3] = BcdDigit(code & 0xF);
      out[4] = (code & 0xC000) == 0xC000 ? 'I' : 'N';
      out[5] = '\0';
      break;
    default:
      break;
  }
  return out;
}

/*
 * Keeps one contact as its raw 36 bytes and decodes a field only when a getter asks for it, so no
 * decoded copy can drift from the bytes. A new record already reads as an empty slot, and CopyFrom
 * then overwrites every byte of it.
 */
#include "codeplug/contact_record.h"

#include <cstring>

#include "codeplug/byte_order.h"
#include "codeplug/record_name.h"

// Record layout:
//   offset 0  3 bytes  call ID, 24-bit little-endian
//   offset 3  1 byte   type byte (0xC0 = empty slot)
//   offset 4 32 bytes  name, 16 UTF-16LE units
namespace {
constexpr std::size_t kTypeOffset = 3;
constexpr std::size_t kNameOffset = 4;
constexpr std::uint8_t kEndType = 0xC0;
}  // namespace

CContactRecord::CContactRecord() {
  std::memset(m_data, 0, kSize);
  // The three bytes read back through GetCallId as 0xFFFFFF, or 16777215, not as ID 0.
  m_data[0] = 0xFF;
  m_data[1] = 0xFF;
  m_data[2] = 0xFF;
  m_data[kTypeOffset] = kEndType;
}

CContactRecord::~CContactRecord() {}

void CContactRecord::CopyFrom(const std::uint8_t* src) { std::memcpy(m_data, src, kSize); }

std::uint32_t CContactRecord::GetCallId() const { return codeplug::get_u24_le(m_data); }

std::uint8_t CContactRecord::GetTypeByte() const { return m_data[kTypeOffset]; }

bool CContactRecord::IsEndMarker() const { return m_data[kTypeOffset] == kEndType; }

char* CContactRecord::GetName(char* out) const {
  return codeplug::ExtractName(m_data + kNameOffset, out);
}

char16_t* CContactRecord::GetWName(char16_t* out) const {
  return codeplug::ExtractWideName(m_data + kNameOffset, out);
}

// The four kinds of records that start with a 32-byte name: emergency systems, receive group
// lists, the 64-byte named records (the zones) and scan lists. They share one shape, a verbatim
// copy of the record's bytes, and differ in their size and in the members they decode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codeplug/byte_order.h"
#include "codeplug/record_name.h"

// A record of Size bytes whose first 32 bytes are its name (16 UTF-16LE units). Every byte is
// zero until the copy.
template <std::size_t Size>
class CNamedRecord {
 public:
  static constexpr std::size_t kSize = Size;
  CNamedRecord() = default;
  virtual ~CNamedRecord() = default;
  // Copies exactly kSize bytes from src; no validation.
  void CopyFrom(const std::uint8_t* src) { std::memcpy(m_data, src, kSize); }
  const std::uint8_t* Data() const { return m_data; }

 protected:
  // The little-endian 16-bit value at offset.
  int WordAt(std::size_t offset) const { return codeplug::get_u16_le(m_data + offset); }

 private:
  std::uint8_t m_data[kSize] = {};
};

// Bytes 32-39 are not read.
class CEmergencySystemRecord : public CNamedRecord<40> {};

// Bytes 32-95: 32 contact references of 2 bytes each (1-based, 0 = empty slot).
class CGroupListRecord : public CNamedRecord<96> {
 public:
  static constexpr int kContactSlots = 32;
  // The contact reference of slot 0 ... 31.
  int GetContactIndex(int slot) const { return WordAt(32 + 2 * static_cast<std::size_t>(slot)); }
};

// A zone. Bytes 32-63: 16 channel references of 2 bytes each (1-based, 0 = empty slot).
class CNamed64Record : public CNamedRecord<64> {
 public:
  static constexpr int kChannelSlots = 16;
  // The channel reference of slot 0 ... 15.
  int GetChannelIndex(int slot) const { return WordAt(32 + 2 * static_cast<std::size_t>(slot)); }
};

// Bytes 32-33 and 34-35: the two priority channels, 36-37: the designated transmit channel
// (each 0xFFFF, 0 or a 1-based channel reference), 38-41: timing settings (not read), 42-103: 31
// channel references of 2 bytes each (1-based, 0 = empty slot).
class CScanListRecord : public CNamedRecord<104> {
 public:
  static constexpr int kChannelSlots = 31;
  // The value that means "no channel" in the priority and designated transmit fields.
  static constexpr int kNoChannel = 0xFFFF;
  // The value that means the channel selected at the time.
  static constexpr int kSelectedChannel = 0;
  int GetPriorityChannel1() const { return WordAt(32); }
  int GetPriorityChannel2() const { return WordAt(34); }
  int GetTxDesignatedChannel() const { return WordAt(36); }
  // The channel reference of slot 0 ... 30.
  int GetChannelIndex(int slot) const { return WordAt(42 + 2 * static_cast<std::size_t>(slot)); }
};

// The record's 16-unit name as 8-bit text into out (at least 17 bytes); returns out.
template <std::size_t Size>
char* ExtractRecordName(const CNamedRecord<Size>& r, char* out) {
  return codeplug::ExtractName(r.Data(), out);
}

// The record's name as its true UTF-16 text into out (at least 17 units); returns out.
template <std::size_t Size>
char16_t* ExtractRecordWName(const CNamedRecord<Size>& r, char16_t* out) {
  return codeplug::ExtractWideName(r.Data(), out);
}

// One 36-byte contact of the codeplug: call ID, type byte and name, decoded on request.
#pragma once

#include <cstddef>
#include <cstdint>

class CContactRecord {
 public:
  static constexpr std::size_t kSize = 36;

  CContactRecord();
  virtual ~CContactRecord();

  // Copies exactly kSize bytes from src; no validation.
  void CopyFrom(const std::uint8_t* src);
  std::uint32_t GetCallId() const;
  std::uint8_t GetTypeByte() const;
  // True when the type byte is exactly 0xC0, the first empty slot of the table.
  bool IsEndMarker() const;
  // The name as 8-bit text into out (at least 17 bytes); returns out.
  char* GetName(char* out) const;
  // The name's true UTF-16 text into out (at least 17 units); returns out.
  char16_t* GetWName(char16_t* out) const;

 private:
  std::uint8_t m_data[kSize];
};

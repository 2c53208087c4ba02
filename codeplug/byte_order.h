// Little-endian readers for the fields of the codeplug image, one byte at a time.
#pragma once

#include <cstdint>

namespace codeplug {

inline std::uint16_t get_u16_le(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t get_u24_le(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16);
}

inline std::uint32_t get_u32_le(const std::uint8_t* p) {
  return get_u24_le(p) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace codeplug

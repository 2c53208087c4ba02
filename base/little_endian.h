// Little-endian encoders for binary fields, one byte at a time, independent of host layout.
#pragma once

#include <bit>
#include <cstdint>

inline void put_u8(std::uint8_t* out, std::uint8_t value) { out[0] = value; }

inline void put_u16_le(std::uint8_t* out, std::uint16_t value) {
  out[0] = static_cast<std::uint8_t>(value & 0xFF);
  out[1] = static_cast<std::uint8_t>(value >> 8);
}

// The low three bytes of value.
inline void put_u24_le(std::uint8_t* out, std::uint32_t value) {
  for (int i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void put_u32_le(std::uint8_t* out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void put_u64_le(std::uint8_t* out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// IEEE-754 bit pattern of the double, little-endian.
inline void put_f64_le(std::uint8_t* out, double value) {
  put_u64_le(out, std::bit_cast<std::uint64_t>(value));
}

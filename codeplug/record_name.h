// The one rule for stored names: 16 UTF-16LE units read as 8-bit text by their low bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace codeplug {

constexpr std::size_t kNameUnits = 16;
constexpr std::size_t kNameBytes = 2 * kNameUnits;

// Writes the low byte of each of the 16 units at units[0], units[2], ... to out[0..15] and a
// zero to out[16]; high bytes are dropped without conversion. Returns out.
inline char* ExtractName(const std::uint8_t* units, char* out) {
  for (std::size_t i = 0; i < kNameUnits; ++i) out[i] = static_cast<char>(units[2 * i]);
  out[kNameUnits] = '\0';
  return out;
}

}  // namespace codeplug

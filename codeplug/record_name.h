// The rules for stored names: 16 UTF-16LE units, read either as 8-bit text by their low bytes
// (what the table end tests rely on) or as their true UTF-16 text.
#pragma once

#include <cstddef>
#include <cstdint>

namespace codeplug {

constexpr std::size_t kNameUnits = 16;
constexpr std::size_t kNameBytes = 2 * kNameUnits;
// Room for a name's text and its terminating zero, in characters or UTF-16 units.
constexpr std::size_t kNameTextSize = kNameUnits + 1;

// Writes the low byte of each of the 16 units at units[0], units[2], ... to out[0..15] and a
// zero to out[16]; high bytes are dropped without conversion. Returns out.
inline char* ExtractName(const std::uint8_t* units, char* out) {
  for (std::size_t i = 0; i < kNameUnits; ++i) out[i] = static_cast<char>(units[2 * i]);
  out[kNameUnits] = '\0';
  return out;
}

// Writes the name's UTF-16 text to out (kNameTextSize units): the units up to the first zero
// unit, at most 16, then a zero unit. A surrogate without its partner reads as U+FFFD, so the
// text is always well-formed UTF-16. Returns out.
char16_t* ExtractWideName(const std::uint8_t* units, char16_t* out);

}  // namespace codeplug

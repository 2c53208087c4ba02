// Small helpers that lay out raw record bytes for the record tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Writes text as UTF-16LE units at bytes[at], one unit per byte of text (Latin-1).
template <std::size_t N>
void PutUnits(std::array<std::uint8_t, N>& bytes, std::size_t at, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    bytes[at + 2 * i] = static_cast<std::uint8_t>(text[i]);
    bytes[at + 2 * i + 1] = 0;
  }
}

template <std::size_t N>
void PutUnit(std::array<std::uint8_t, N>& bytes, std::size_t at, std::uint16_t unit) {
  bytes[at] = static_cast<std::uint8_t>(unit & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(unit >> 8);
}

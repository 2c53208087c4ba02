/*
 * Builds little-endian byte strings and takes them apart again. Le's calls append to one vector
 * and return the same object, so fields land in call order, low byte first. Framed puts type and
 * length before finished data, and ReadRecords undoes this by stepping from header to header. The
 * getters rest on GetU16, whose checked access throws when a read passes the end.
 */
#include "tests/xls/biff_test_support.h"

#include <bit>

Le& Le::u8(std::uint8_t v) {
  bytes.push_back(v);
  return *this;
}

Le& Le::u16(std::uint16_t v) {
  bytes.push_back(static_cast<std::uint8_t>(v));
  bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  return *this;
}

Le& Le::u32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  return *this;
}

Le& Le::f64(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  return *this;
}

// Writes neither a length nor a terminator; callers add those as fields.
Le& Le::text(const std::string& s) {
  bytes.insert(bytes.end(), s.begin(), s.end());
  return *this;
}

Le& Le::utf16(const std::u16string& s) {
  for (char16_t c : s) u16(c);
  return *this;
}

Le& Le::append(const Bytes& b) {
  bytes.insert(bytes.end(), b.begin(), b.end());
  return *this;
}

// The length field has 16 bits, so data must not exceed 65535 bytes.
Bytes Framed(std::uint16_t type, const Bytes& data) {
  return Le().u16(type).u16(static_cast<std::uint16_t>(data.size())).append(data).bytes;
}

std::vector<BiffRecord> ReadRecords(const Bytes& stream) {
  std::vector<BiffRecord> records;
  std::size_t at = 0;
  while (at < stream.size()) {
    if (stream.size() - at < 4) {
      records.push_back({static_cast<std::uint32_t>(at), 0xFFFF, {}});
      break;
    }
    const std::uint16_t type = GetU16(stream, at);
    const std::uint16_t length = GetU16(stream, at + 2);
    // At least four bytes remain here, so the subtraction cannot wrap. With 10 bytes left, a
    // length of 6 fits and 7 ends the list with the 0xFFFF marker.
    if (stream.size() - at - 4 < length) {
      records.push_back({static_cast<std::uint32_t>(at), 0xFFFF, {}});
      break;
    }
    records.push_back({static_cast<std::uint32_t>(at), type,
                       Bytes(stream.begin() + at + 4, stream.begin() + at + 4 + length)});
    at += 4 + length;
  }
  return records;
}

std::string Numbered(const char* prefix, long n) {
  std::string text(prefix);
  text.append(std::to_string(n));
  return text;
}

std::uint16_t GetU16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}

std::uint32_t GetU32(const Bytes& b, std::size_t at) {
  return GetU16(b, at) | (static_cast<std::uint32_t>(GetU16(b, at + 2)) << 16);
}

double GetF64(const Bytes& b, std::size_t at) {
  const std::uint64_t bits = GetU32(b, at) | (static_cast<std::uint64_t>(GetU32(b, at + 4)) << 32);
  return std::bit_cast<double>(bits);
}

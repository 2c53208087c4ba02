// Helpers for the writer's tests: byte strings built from little-endian fields, and a plain
// reader that splits a stream back into its records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Appends little-endian fields: Le().u16(5).u32(7).bytes.
struct Le {
  Bytes bytes;
  Le& u8(std::uint8_t v);
  Le& u16(std::uint16_t v);
  Le& u32(std::uint32_t v);
  Le& f64(double v);
  Le& text(const std::string& s);      // the bytes of s
  Le& utf16(const std::u16string& s);  // each unit little-endian
  Le& append(const Bytes& b);
};

// A framed record: type, length, data.
Bytes Framed(std::uint16_t type, const Bytes& data);

struct BiffRecord {
  std::uint32_t offset;  // stream position of the record header
  std::uint16_t type;
  Bytes data;
};

// Splits a stream into records; every record header and its data must lie inside the stream
// (a truncated record makes the result end with a record of type 0xFFFF).
std::vector<BiffRecord> ReadRecords(const Bytes& stream);

// prefix followed by the decimal digits of n ("row 7").
std::string Numbered(const char* prefix, long n);

std::uint16_t GetU16(const Bytes& b, std::size_t at);
std::uint32_t GetU32(const Bytes& b, std::size_t at);
double GetF64(const Bytes& b, std::size_t at);

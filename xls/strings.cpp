/*
 * Encodes both string forms as count, option flags and characters, returning the position after
 * the last byte so that writes can be chained.
 */
#include "xls/strings.h"

#include <cstring>

#include "base/little_endian.h"

namespace {

std::uint8_t* PutUnits(std::uint8_t* out, const char16_t* units, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) put_u16_le(out + 2 * i, units[i]);
  return out + 2 * count;
}

std::uint8_t* PutBytes(std::uint8_t* out, const char* bytes, std::size_t count) {
  if (count > 0) std::memcpy(out, bytes, count);
  return out + count;
}

}  // namespace

template <std::size_t kMax>
std::uint8_t* XlsStringText<kMax>::WriteCharacterBytes(std::uint8_t* out, std::uint32_t first,
                                                       std::uint32_t count) const {
  // first and count are bytes but wtext_ is indexed in units: first 6 with count 4 writes units 3
  // and 4.
  if (IsUtf16()) return PutUnits(out, wtext_.data() + first / 2, count / 2);
  return PutBytes(out, text_.data() + first, count);
}

// The member's body is visible only in this source, so both limits are instantiated here for other
// sources to link against.
template class XlsStringText<255>;
template class XlsStringText<65535>;

std::uint8_t* XlsShortString::Write(std::uint8_t* out) const {
  put_u8(out, static_cast<std::uint8_t>(Count()));
  put_u8(out + 1, Flags());
  return WriteCharacterBytes(out + 2, 0, CharacterBytes());
}

std::uint8_t* XlsLongString::Write(std::uint8_t* out) const {
  put_u16_le(out, static_cast<std::uint16_t>(Count()));
  put_u8(out + 2, Flags());
  return WriteCharacterBytes(out + 3, 0, CharacterBytes());
}

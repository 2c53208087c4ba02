#include "xls/strings.h"

#include <cstring>

#include "xls/byte_writer.h"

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

void XlsShortString::Set(std::string_view text) {
  text_.assign(text.substr(0, kMaxCount));
  wtext_.clear();
  flags_ = kStringFlagsCompressed;
}

void XlsShortString::Set(std::u16string_view text) {
  wtext_.assign(text.substr(0, kMaxCount));
  text_.clear();
  flags_ = kStringFlagsUtf16;
}

std::uint32_t XlsShortString::Size() const {
  return static_cast<std::uint32_t>(2 + (IsUtf16() ? 2 * wtext_.size() : text_.size()));
}

std::uint8_t* XlsShortString::Write(std::uint8_t* out) const {
  put_u8(out, static_cast<std::uint8_t>(Count()));
  put_u8(out + 1, flags_);
  if (IsUtf16()) return PutUnits(out + 2, wtext_.data(), wtext_.size());
  return PutBytes(out + 2, text_.data(), text_.size());
}

void XlsLongString::Set(std::string_view text) {
  text_.assign(text.substr(0, kMaxCount));
  wtext_.clear();
  flags_ = kStringFlagsCompressed;
}

void XlsLongString::Set(std::u16string_view text) {
  wtext_.assign(text.substr(0, kMaxCount));
  text_.clear();
  flags_ = kStringFlagsUtf16;
}

std::uint32_t XlsLongString::CharacterBytes() const {
  return static_cast<std::uint32_t>(IsUtf16() ? 2 * wtext_.size() : text_.size());
}

std::uint8_t* XlsLongString::Write(std::uint8_t* out) const {
  put_u16_le(out, static_cast<std::uint16_t>(Count()));
  put_u8(out + 2, flags_);
  return WriteCharacterBytes(out + 3, 0, CharacterBytes());
}

std::uint8_t* XlsLongString::WriteCharacterBytes(std::uint8_t* out, std::uint32_t first,
                                                 std::uint32_t count) const {
  if (IsUtf16()) return PutUnits(out, wtext_.data() + first / 2, count / 2);
  return PutBytes(out, text_.data() + first, count);
}

// The two string forms embedded in records. Each holds an 8-bit form and a UTF-16 form and
// writes the one selected by bit 0 of its option flags (0 = 8-bit, 1 = UTF-16):
//   short string:  count (u8)  | flags (u8) | count bytes or 2 x count bytes
//   long string:   count (u16) | flags (u8) | count bytes or 2 x count bytes
// The count always matches what is written: a form longer than the count can hold is cut.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint8_t kStringFlagsCompressed = 0x00;
inline constexpr std::uint8_t kStringFlagsUtf16 = 0x01;

// The text both string forms carry: an 8-bit form and a UTF-16 form, of which the option flags
// select one, each cut to at most kMaxCount characters.
template <std::size_t kMax>
class XlsStringText {
 public:
  static constexpr std::size_t kMaxCount = kMax;

  void Set(std::string_view text) {  // selects the 8-bit form, flags 0x00
    text_.assign(text.substr(0, kMaxCount));
    wtext_.clear();
    flags_ = kStringFlagsCompressed;
  }
  void Set(std::u16string_view text) {  // selects the UTF-16 form, flags 0x01
    wtext_.assign(text.substr(0, kMaxCount));
    text_.clear();
    flags_ = kStringFlagsUtf16;
  }

  std::uint8_t Flags() const { return flags_; }
  const std::string& Text() const { return text_; }
  const std::u16string& WText() const { return wtext_; }
  bool IsUtf16() const { return (flags_ & kStringFlagsUtf16) != 0; }
  std::size_t Count() const { return IsUtf16() ? wtext_.size() : text_.size(); }
  // Bytes of the characters alone, without the header.
  std::uint32_t CharacterBytes() const {
    return static_cast<std::uint32_t>(IsUtf16() ? 2 * wtext_.size() : text_.size());
  }
  // Writes count character bytes starting at byte first of the characters (both even for UTF-16,
  // so whole units move) and returns the position after them.
  std::uint8_t* WriteCharacterBytes(std::uint8_t* out, std::uint32_t first,
                                    std::uint32_t count) const;

 private:
  std::uint8_t flags_ = kStringFlagsCompressed;
  std::string text_;
  std::u16string wtext_;
};

// Font and sheet names.
class XlsShortString : public XlsStringText<255> {
 public:
  std::uint32_t Size() const { return 2 + CharacterBytes(); }
  // Writes Size() bytes at out and returns the position after them.
  std::uint8_t* Write(std::uint8_t* out) const;
};

// Entries of the shared string table.
class XlsLongString : public XlsStringText<65535> {
 public:
  std::uint32_t Size() const { return 3 + CharacterBytes(); }
  std::uint8_t* Write(std::uint8_t* out) const;
};

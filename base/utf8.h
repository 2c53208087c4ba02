// The one home of text coding. Inside the program every text is UTF-8; the edges that need
// another form (UTF-16 for the window backends, Windows paths and the console, the workbook's
// 8-bit and 16-bit strings, the compound document's names) convert with these functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Writes c (at most U+10FFFF, not a surrogate) at out as one to four UTF-8 bytes; returns the
// end of what it wrote.
inline char* PutUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Appends c (at most U+10FFFF, not a surrogate) to out as one to four UTF-8 bytes.
inline void AppendUtf8(char32_t c, std::string* out) {
  char bytes[4];
  out->append(bytes, static_cast<std::size_t>(PutUtf8(c, bytes) - bytes));
}

inline bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
inline bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Appends c (at most U+10FFFF, not a surrogate) to out as one or two UTF-16 units.
inline void AppendUtf16(char32_t c, std::u16string* out) {
  if (c < 0x10000) {
    out->push_back(static_cast<char16_t>(c));
    return;
  }
  c -= 0x10000;
  out->push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
  out->push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

// The character whose UTF-16 units start at *p (zero-terminated), moving p past them; a
// surrogate without its partner reads as U+FFFD.
inline char32_t NextUtf16Char(const char16_t*& p) {
  const char32_t unit = *p++;
  if (IsHighSurrogate(unit) && IsLowSurrogate(*p)) {
    const char32_t low = *p++;
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }
  return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? 0xFFFD : unit;
}

// Decodes the strict UTF-8 character at text[*at] (no overlong forms, no surrogates, nothing
// above U+10FFFF) into *c and moves *at past it; false, *at unchanged, when none starts there.
inline bool NextUtf8Char(std::string_view text, std::size_t* at, char32_t* c) {
  const auto lead = static_cast<std::uint8_t>(text[*at]);
  const int length = lead < 0x80                    ? 1
                     : lead >= 0xC2 && lead <= 0xDF ? 2
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                    : 0;
  if (length == 0 || text.size() - *at < static_cast<std::size_t>(length)) return false;
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(text[*at + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) return false;
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return false;
  *c = code;
  *at += static_cast<std::size_t>(length);
  return true;
}

// Strict UTF-8 to UTF-16; false (out cleared) on a malformed sequence.
inline bool Utf8ToUtf16(std::string_view text, std::u16string* out) {
  out->clear();
  out->reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    if (!NextUtf8Char(text, &at, &c)) {
      out->clear();
      return false;
    }
    AppendUtf16(c, out);
  }
  return true;
}

// Strict UTF-16 to UTF-8; false (out cleared) on an unpaired surrogate.
inline bool Utf16ToUtf8(std::u16string_view text, std::string* out) {
  out->clear();
  out->reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      out->clear();
      return false;
    }
    AppendUtf8(c, out);
  }
  return true;
}

// UTF-16 to UTF-8 for showing: an unpaired surrogate becomes U+FFFD.
inline std::string Utf16ToUtf8Text(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      c = 0xFFFD;
    }
    AppendUtf8(c, &out);
  }
  return out;
}

// UTF-8 to UTF-16 for showing: bytes that are not UTF-8 as a whole (a path from an older
// system, say) are read one byte per character as Latin-1, so that no text becomes unreadable.
inline std::u16string Utf8ToUtf16Text(std::string_view text) {
  std::u16string out;
  if (Utf8ToUtf16(text, &out)) return out;
  out.reserve(text.size());
  for (char c : text) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return out;
}

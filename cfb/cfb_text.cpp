/*
 * Converts zero-terminated text one code point at a time, clearing the output first and stopping
 * at the first malformed unit, so after a false result the output holds just the part converted
 * before it.
 */
#include "cfb/cfb_text.h"

#include <cstdint>

#include "base/utf8.h"

namespace {

// Length of the UTF-8 sequence that starts with lead, 0 when lead cannot start one.
int SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool CfbUtf16ToUtf8(const char16_t* text, std::string* out) {
  out->clear();
  for (const char16_t* p = text; *p != 0; ++p) {
    char32_t c = *p;
    if (IsHighSurrogate(c)) {
      if (!IsLowSurrogate(p[1])) return false;
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(p[1]) - 0xDC00);
      ++p;
    } else if (IsLowSurrogate(c)) {
      return false;
    }
    AppendUtf8(c, out);
  }
  return true;
}

bool CfbUtf8ToUtf16(const char* text, std::u16string* out) {
  out->clear();
  const auto* p = reinterpret_cast<const std::uint8_t*>(text);
  while (*p != 0) {
    const int length = SequenceLength(*p);
    if (length == 0) return false;
    char32_t c = length == 1 ? *p : (*p & (0x7F >> length));
    for (int i = 1; i < length; ++i) {
      // A terminating zero fails this test too, so a sequence cut short by the end of the text is
      // refused without reading past it.
      if ((p[i] & 0xC0) != 0x80) return false;
      c = (c << 6) | (p[i] & 0x3F);
    }
    // Refuses overlong forms: E0 80 AF decodes to 0x2F, below the 0x800 that three bytes must
    // reach.
    const char32_t min = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if ((length > 1 && c < min) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    AppendUtf16(c, out);
    p += length;
  }
  return true;
}

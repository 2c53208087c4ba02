/*
 * Decodes, checks and re-encodes one character per pass; a null text gives an empty string.
 */
#include "cli/terminal_text.h"

#include <cstdio>

#include "base/utf8.h"

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string TerminalText(const char16_t* text) {
  std::string out;
  if (text == nullptr) return out;
  for (const char16_t* p = text; *p != 0;) {
    const char32_t c = NextUtf16Char(p);
    if (IsControl(c)) {
      // The highest escaped code is 0x9f, so four characters and the terminator fit.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c));
      out += escape;
    } else {
      AppendUtf8(c, &out);
    }
  }
  return out;
}

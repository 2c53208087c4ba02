/*
 * Walks the text one decoded character at a time, copying printable ones byte for byte and writing
 * an escape for the rest.
 */
#include "cli/terminal_text.h"

#include <cstdio>

#include "base/utf8.h"

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void AppendEscape(unsigned value, std::string* out) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02x", value);
  *out += escape;
}

}  // namespace

std::string TerminalText(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    char32_t c = 0;
    if (!NextUtf8Char(text, &at, &c)) {
      AppendEscape(static_cast<unsigned char>(text[at++]), &out);
    } else if (IsControl(c)) {
      // c is at most 0x9F here, so two hex digits suffice: U+009B, two bytes in UTF-8, becomes
      // \x9b.
      AppendEscape(static_cast<unsigned>(c), &out);
    } else {
      out.append(text, start, at - start);
    }
  }
  return out;
}

// Name texts of a description as the UTF-16 units that a codeplug stores.
#include <cstddef>

#include "base/utf8.h"
#include "tools/rdt_builder.h"

namespace rdt {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one UTF-8 sequence at text[i] into *cp and its length into *length; false when the
// bytes there are no well-formed sequence. Surrogate code points (ED A0 80 ...) are accepted.
bool DecodeUtf8(const std::string& text, std::size_t i, char32_t* cp, std::size_t* length) {
  const auto c = static_cast<unsigned char>(text[i]);
  std::size_t n = 0;
  char32_t value = 0, least = 0;
  if (c < 0x80) return *cp = c, *length = 1, true;
  if ((c & 0xE0) == 0xC0) n = 2, value = c & 0x1F, least = 0x80;
  if ((c & 0xF0) == 0xE0) n = 3, value = c & 0x0F, least = 0x800;
  if ((c & 0xF8) == 0xF0) n = 4, value = c & 0x07, least = 0x10000;
  if (n == 0 || i + n > text.size()) return false;
  for (std::size_t k = 1; k < n; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(next)) return false;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < least || value > 0x10FFFF) return false;
  *cp = value;
  *length = n;
  return true;
}

}  // namespace

std::u16string NameUnits(const std::string& text, bool* wellFormed) {
  std::u16string units;
  bool ok = true;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    std::size_t length = 0;
    if (DecodeUtf8(text, i, &cp, &length)) {
      if (cp >= 0xD800 && cp <= 0xDFFF) ok = false;
      AppendUtf16(cp, &units);
      i += length;
    } else {
      units.push_back(static_cast<unsigned char>(text[i]));
      ok = false;
      ++i;
    }
  }
  if (wellFormed != nullptr) *wellFormed = ok;
  return units;
}

}  // namespace rdt

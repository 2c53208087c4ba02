#include "export/number_text.h"

#include <charconv>
#include <cstring>

#include "export/vocabulary.h"

namespace {

// Writes the number with to_chars and ends the text; the empty text when it does not fit.
template <class Number, class... Format>
char* WriteNumber(char* out, char* begin, Number value, Format... format) {
  const auto [end, error] = std::to_chars(begin, out + kCellTextSize - 1, value, format...);
  if (error != std::errc()) {
    out[0] = '\0';
    return out;
  }
  *end = '\0';
  return out;
}

}  // namespace

char* FormatDecimal(char* out, int value) { return WriteNumber(out, out, value); }

char* FormatUnsigned(char* out, std::uint32_t value) { return WriteNumber(out, out, value); }

char* FormatMhz(char* out, double mhz) {
  return WriteNumber(out, out, mhz, std::chars_format::fixed, 6);
}

char* FormatSlot(char* out, int slot) {
  static constexpr char kPrefix[] = "Slot ";
  std::memcpy(out, kPrefix, sizeof kPrefix - 1);
  return WriteNumber(out, out + sizeof kPrefix - 1, slot);
}

char* FormatTimeout(char* out, int step) {
  if (step == 0) {
    std::memcpy(out, vocabulary::kInfinite, sizeof vocabulary::kInfinite);
    return out;
  }
  return FormatDecimal(out, 15 * step);
}

int ParseLeadingInt(const char* text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text, text + std::strlen(text), value);
  (void)end;
  return error == std::errc() ? value : 0;
}

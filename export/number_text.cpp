#include "export/number_text.h"

#include <charconv>
#include <cmath>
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

namespace {

// Below this a millionth-step count is an exact integer and its product with 1e6 is off by at
// most 2^-12 of a step.
constexpr double kDirectMhzLimit = 1e6;

// The whole number of millionths and the six digits after the point, as integers; false when mhz
// is negative, too large, or so close to halfway between two millionths that the product's
// rounding could decide it (then to_chars rounds the exact value).
bool WriteMicroSteps(char* out, double mhz) {
  if (!(mhz >= 0.0 && mhz < kDirectMhzLimit) || std::signbit(mhz)) return false;
  const double product = mhz * 1e6;
  const double steps = std::nearbyint(product);
  if (std::fabs(product - steps) > 0.25) return false;
  const auto micro = static_cast<std::uint64_t>(steps);
  char* p = std::to_chars(out, out + 8, static_cast<std::uint32_t>(micro / 1000000)).ptr;
  *p++ = '.';
  auto fraction = static_cast<std::uint32_t>(micro % 1000000);
  for (int i = 5; i >= 0; --i, fraction /= 10) p[i] = static_cast<char>('0' + fraction % 10);
  p[6] = '\0';
  return true;
}

}  // namespace

// The exact value is within a quarter step of the nearest millionth whenever the direct path
// is taken, so that is the millionth correct rounding gives: the same text as to_chars.
char* FormatMhz(char* out, double mhz) {
  if (WriteMicroSteps(out, mhz)) return out;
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
  return FormatDecimal(out, TimeoutSeconds(step));
}

/*
 * Decodes a stored name in one pass that copies units up to the first zero, then mends lone
 * surrogates in a second pass run only when the first met one.
 */
#include "codeplug/record_name.h"

#include "base/utf8.h"
#include "codeplug/byte_order.h"

namespace codeplug {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

char16_t* ExtractWideName(const std::uint8_t* units, char16_t* out) {
  std::size_t n = 0;
  bool surrogates = false;  // most names have none, and need no second pass
  while (n < kNameUnits) {
    const auto unit = static_cast<char16_t>(get_u16_le(units + 2 * n));
    if (unit == 0) break;
    // The mask keeps the top five bits, so 0xD800 to 0xDFFF match, high and low halves alike.
    surrogates |= (unit & 0xF800) == 0xD800;
    out[n++] = unit;
  }
  out[n] = 0;
  if (!surrogates) return out;
  for (std::size_t i = 0; i < n; ++i) {
    if (IsHighSurrogate(out[i]) && i + 1 < n && IsLowSurrogate(out[i + 1])) {
      // Skipping the low half here keeps the next round from taking it for a lone one.
      ++i;  // a whole pair
    } else if (IsHighSurrogate(out[i]) || IsLowSurrogate(out[i])) {
      out[i] = kReplacement;
    }
  }
  return out;
}

}  // namespace codeplug

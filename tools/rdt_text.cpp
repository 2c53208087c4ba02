// The text forms of frequencies and tone codes that descriptions use.
#include <cctype>

#include "tools/rdt_builder.h"

namespace rdt {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(const std::string& s) {
  for (char c : s) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Appends the digits of s as BCD nibbles to word.
std::uint32_t PushDigits(std::uint32_t word, const std::string& s) {
  for (char c : s) word = (word << 4) | static_cast<std::uint32_t>(c - '0');
  return word;
}

}  // namespace

std::uint32_t BcdFrequencyWord(const std::string& mhz) {
  std::size_t point = mhz.find('.');
  std::string whole = mhz.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : mhz.substr(point + 1);
  if (whole.empty() || whole.size() > 3 || fraction.size() > 5) return 0;
  if (point != std::string::npos && fraction.empty()) return 0;
  if (!AllDigits(whole) || !AllDigits(fraction)) return 0;
  whole.insert(0, 3 - whole.size(), '0');
  fraction.append(5 - fraction.size(), '0');
  return PushDigits(PushDigits(0, whole), fraction);
}

bool ParseToneText(const std::string& text, std::uint16_t* code) {
  if (text == "none") {
    *code = 0xFFFF;
    return true;
  }
  // CTCSS: ddd.d (a leading zero may be left out: 88.5)
  if (text.size() >= 4 && text.size() <= 5 && text[text.size() - 2] == '.') {
    std::string whole = text.substr(0, text.size() - 2);
    std::string tenth = text.substr(text.size() - 1);
    if (!AllDigits(whole) || !AllDigits(tenth)) return false;
    whole.insert(0, 3 - whole.size(), '0');
    *code = static_cast<std::uint16_t>(PushDigits(PushDigits(0, whole), tenth));
    return true;
  }
  // DCS: Dddd followed by N (normal) or I (inverted)
  if (text.size() == 5 && (text[0] == 'D' || text[0] == 'd')) {
    std::string digits = text.substr(1, 3);
    char polarity = static_cast<char>(std::toupper(static_cast<unsigned char>(text[4])));
    if (!AllDigits(digits) || (polarity != 'N' && polarity != 'I')) return false;
    std::uint32_t kind = polarity == 'N' ? 0x8000 : 0xC000;
    *code = static_cast<std::uint16_t>(kind | PushDigits(0, digits));
    return true;
  }
  return false;
}

}  // namespace rdt

#include "export/name_cell.h"

#include <string>

#include "base/utf8.h"
#include "xls/cell.h"

namespace {

// A record's name has 16 units; a unit takes at most 3 bytes of UTF-8 (a pair of surrogates 4).
constexpr std::size_t kSmallUnits = 21;
constexpr std::size_t kSmallName = 3 * kSmallUnits + 1;

}  // namespace

void SetNameCell(XlsCell* cell, const char16_t* name) {
  // A name of record length is converted into a buffer on the stack, an ASCII one (nearly every
  // one) by narrowing alone; a longer text is converted whole.
  std::size_t units = 0;
  bool ascii = true;
  for (; units <= kSmallUnits && name[units] != 0; ++units) ascii = ascii && name[units] < 0x80;
  if (units > kSmallUnits) return cell->SetText(Utf16ToUtf8Text(name).c_str());
  char small[kSmallName];
  char* end = small;
  if (ascii) {
    for (std::size_t i = 0; i < units; ++i) *end++ = static_cast<char>(name[i]);
  } else {
    for (const char16_t* p = name; *p != 0;) end = PutUtf8(NextUtf16Char(p), end);
  }
  *end = '\0';
  cell->SetText(small);
}

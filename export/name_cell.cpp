#include "export/name_cell.h"

#include <string>

#include "base/utf8.h"
#include "xls/cell.h"

namespace {

constexpr std::size_t kSmallName = 64;

}  // namespace

void SetNameCell(XlsCell* cell, const char16_t* name) {
  // An ASCII name (nearly every one) is its own UTF-8: one pass narrows it into a buffer on the
  // stack. Any other name, or a longer one, is converted whole.
  char small[kSmallName];
  std::size_t n = 0;
  for (; n < kSmallName - 1 && name[n] != 0 && name[n] < 0x80; ++n)
    small[n] = static_cast<char>(name[n]);
  if (name[n] == 0) {
    small[n] = '\0';
    return cell->SetText(small);
  }
  cell->SetText(Utf16ToUtf8Text(name).c_str());
}

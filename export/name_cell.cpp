#include "export/name_cell.h"

#include <string>

#include "xls/cell.h"

namespace {

constexpr std::size_t kSmallName = 64;

bool IsLatin1(const char16_t* text) {
  for (const char16_t* p = text; *p != 0; ++p)
    if (*p > 0xFF) return false;
  return true;
}

}  // namespace

void SetNameCell(XlsCell* cell, const char16_t* name) {
  // A record name fits the buffer on the stack: one pass narrows it while checking that every
  // unit fits 8 bits. A longer text takes a string.
  char small[kSmallName];
  std::size_t n = 0;
  for (; n < kSmallName - 1 && name[n] != 0; ++n) {
    if (name[n] > 0xFF) return cell->SetWText(name);
    small[n] = static_cast<char>(name[n]);
  }
  if (name[n] == 0) {
    small[n] = '\0';
    return cell->SetText(small);
  }
  if (!IsLatin1(name)) return cell->SetWText(name);
  std::string large;
  for (const char16_t* p = name; *p != 0; ++p) large.push_back(static_cast<char>(*p));
  cell->SetText(large.c_str());
}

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
  if (!IsLatin1(name)) {
    cell->SetWText(name);
    return;
  }
  // A record name fits the buffer on the stack; a longer text takes a string.
  char small[kSmallName];
  std::string large;
  std::size_t n = 0;
  while (name[n] != 0) ++n;
  char* bytes = small;
  if (n >= kSmallName) {
    large.resize(n);
    bytes = large.data();
  }
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(name[i]);
  bytes[n] = '\0';
  cell->SetText(bytes);
}

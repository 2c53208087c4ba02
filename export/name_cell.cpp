#include "export/name_cell.h"

#include <string>

#include "xls/cell.h"

namespace {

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
  std::string bytes;
  for (const char16_t* p = name; *p != 0; ++p) bytes.push_back(static_cast<char>(*p));
  cell->SetText(bytes.c_str());
}

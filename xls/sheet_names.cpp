/*
 * Keeps sheet names distinct by scanning the BOUNDSHEET list before a rename or an append.
 */
#include "xls/sheet_names.h"

namespace {

std::string DefaultSheetName(std::int32_t number) { return "Sheet" + std::to_string(number); }

}  // namespace

bool XlsSheetNames::IsTaken(std::string_view name) const {
  for (const auto& sheet : *records_) {
    if (!sheet.name.IsUtf16() && sheet.name.Text() == name) return true;
  }
  return false;
}

bool XlsSheetNames::Rename(std::int32_t index, std::string_view name) {
  // The scan includes this sheet, so giving it its current name also returns false.
  if (IsTaken(name)) return false;
  (*records_)[static_cast<std::size_t>(index)].name.Set(name);
  return true;
}

void XlsSheetNames::AddDefault(std::int32_t first) {
  std::string name = DefaultSheetName(first);
  while (IsTaken(name)) name = DefaultSheetName(++first);
  records_->emplace_back(name);
}

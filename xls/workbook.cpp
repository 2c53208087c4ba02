#include "xls/workbook.h"

#include <string>

namespace {

constexpr std::size_t kDefaultFonts = 1;
constexpr std::size_t kDefaultCellFormats = 21;
constexpr std::size_t kDefaultStyles = 6;

std::string DefaultSheetName(std::int32_t number) { return "Sheet" + std::to_string(number); }

}  // namespace

XlsWorkbook::XlsWorkbook() = default;

// Closing finishes nothing that a save left undone: a completed save is already on disk.
XlsWorkbook::~XlsWorkbook() { Close(); }

void XlsWorkbook::CreateSheets(std::int32_t count) {
  globals_ = XlsGlobalsRecords();
  sheet_records_.clear();
  globals_.fonts.resize(kDefaultFonts);
  globals_.xfs.resize(kDefaultCellFormats);
  globals_.styles.resize(kDefaultStyles);
  globals_.sheets.emplace_back(DefaultSheetName(1));
  sheet_records_.resize(1);
  sheets_.clear();
  for (std::size_t i = 0; i < sheet_records_.size(); ++i) {
    sheets_.push_back(std::make_unique<XlsWorksheet>(this, static_cast<std::int32_t>(i)));
  }
  for (std::int32_t i = 1; i < count; ++i) AddSheet();
}

XlsWorksheet* XlsWorkbook::SheetAt(std::int32_t index) {
  if (index < 0 || index >= SheetCount()) return nullptr;
  return sheets_[index].get();
}

XlsWorksheet* XlsWorkbook::AddSheet() {
  const std::int32_t n = SheetCount();
  std::int32_t k = n + 1;
  std::string name = DefaultSheetName(k);
  while (IsSheetNameTaken(name.c_str())) name = DefaultSheetName(++k);
  globals_.sheets.emplace_back(name);
  sheet_records_.emplace_back();
  sheets_.push_back(std::make_unique<XlsWorksheet>(this, n));
  return sheets_.back().get();
}

bool XlsWorkbook::IsSheetNameTaken(const char* name) const {
  const std::string_view wanted(name);
  for (const auto& sheet : globals_.sheets) {
    if (!sheet.name.IsUtf16() && sheet.name.Text() == wanted) return true;
  }
  return false;
}

void XlsWorkbook::RenameSheet(std::int32_t index, const char* name) {
  globals_.sheets[index].name.Set(std::string_view(name));
}

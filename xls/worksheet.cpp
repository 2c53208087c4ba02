#include "xls/worksheet.h"

#include <cstring>

XlsWorksheet::XlsWorksheet(XlsSheetNames* names, std::int32_t index)
    : names_(names), index_(index), rows_(1, std::vector<XlsCell>(1)) {}

bool XlsWorksheet::SetName(const char* name) {
  if (name == nullptr || std::strlen(name) > kXlsMaxSheetName) return false;
  return names_->Rename(index_, name);
}

XlsCell* XlsWorksheet::CellAt(std::int32_t row, std::int32_t column) {
  if (row < 0 || column < 0 || row >= kXlsMaxRows || column >= kXlsMaxColumns) return nullptr;
  if (column >= column_count_) {
    column_count_ = column + 1;
    for (auto& cells : rows_) cells.resize(column_count_);
  }
  if (row >= RowCount()) {
    const std::size_t first_new = rows_.size();
    rows_.resize(static_cast<std::size_t>(row) + 1);
    for (std::size_t r = first_new; r < rows_.size(); ++r) rows_[r].resize(column_count_);
  }
  return &rows_[row][column];
}

XlsCell* XlsWorksheet::GetCell(std::int32_t row, std::int32_t column) {
  if (row < 0 || column < 0 || row >= RowCount() || column >= column_count_) return nullptr;
  return &rows_[row][column];
}

const XlsCell* XlsWorksheet::GetCell(std::int32_t row, std::int32_t column) const {
  if (row < 0 || column < 0 || row >= RowCount() || column >= column_count_) return nullptr;
  return &rows_[row][column];
}

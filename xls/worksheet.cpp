/*
 * Passes renames to the name list shared by the workbook's sheets, and grows the grid so that
 * cells_ holds exactly row_count_ * column_count_ elements, as Offset needs.
 */
#include "xls/worksheet.h"

#include <cstring>
#include <utility>

XlsWorksheet::XlsWorksheet(XlsSheetNames* names, std::int32_t index)
    : names_(names), index_(index), cells_(1) {}

bool XlsWorksheet::SetName(const char* name) {
  if (name == nullptr || std::strlen(name) > kXlsMaxSheetName) return false;
  return names_->Rename(index_, name);
}

void XlsWorksheet::ReserveRows(std::int32_t rows) {
  if (rows > kXlsMaxRows) rows = kXlsMaxRows;
  // A later widening swaps in a new block, and this reservation goes with the old one.
  if (rows > row_count_) cells_.reserve(static_cast<std::size_t>(rows) * column_count_);
}

XlsCell* XlsWorksheet::Grow(std::int32_t row, std::int32_t column) {
  if (row < 0 || column < 0 || row >= kXlsMaxRows || column >= kXlsMaxColumns) return nullptr;
  if (column >= column_count_) {
    // Every row gets wider: the cells move to their places in a block of the new width.
    const std::int32_t columns = column + 1;
    std::vector<XlsCell> wider(static_cast<std::size_t>(row_count_) * columns);
    for (std::int32_t r = 0; r < row_count_; ++r) {
      for (std::int32_t c = 0; c < column_count_; ++c) {
        wider[static_cast<std::size_t>(r) * columns + c] = std::move(cells_[Offset(r, c)]);
      }
    }
    cells_.swap(wider);
    // Changed only after the move, since Offset(r, c) above must still use the old width.
    column_count_ = columns;
  }
  if (row >= row_count_) {
    row_count_ = row + 1;
    // Uses the new width: asking a 1x1 grid for (2, 3) gives 4 cells, then 12. Cell pointers taken
    // earlier do not survive reallocation.
    cells_.resize(static_cast<std::size_t>(row_count_) * column_count_);
  }
  return &cells_[Offset(row, column)];
}

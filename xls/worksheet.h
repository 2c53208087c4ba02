// A named sheet of a workbook: a dense rectangular grid of cells that grows on demand.
#pragma once

#include <cstdint>
#include <vector>

#include "xls/cell.h"
#include "xls/sheet_names.h"

inline constexpr std::int32_t kXlsMaxRows = 65536;
inline constexpr std::int32_t kXlsMaxColumns = 256;
inline constexpr std::size_t kXlsMaxSheetName = 255;

// Owned by its workbook (one plain owned object per sheet, never shared), so a sheet pointer stays
// valid until the workbook's next CreateSheets or its destruction.
class XlsWorksheet {
 public:
  // names holds the workbook's sheet names, this sheet's at index; it outlives the sheet.
  XlsWorksheet(XlsSheetNames* names, std::int32_t index);

  // Renames the sheet; false, and nothing changes, when any sheet (this one included) already has
  // the name byte for byte, or when the name is longer than 255 bytes.
  bool SetName(const char* name);

  // The cell at (row, column), growing the grid as needed; null beyond row 65535 or column 255
  // (or for a negative position), leaving the grid as it was. Growth uses std::vector: running
  // out of memory there ends the program as the standard library does.
  XlsCell* CellAt(std::int32_t row, std::int32_t column) {
    if (Inside(row, column)) return &cells_[Offset(row, column)];
    return Grow(row, column);
  }
  // Makes room for rows rows of the present width without changing the grid, so that filling
  // them row by row moves no cell. Rows beyond 65536 are not reserved.
  void ReserveRows(std::int32_t rows);
  // The existing cell, null outside the grid; never grows it.
  XlsCell* GetCell(std::int32_t row, std::int32_t column) {
    return Inside(row, column) ? &cells_[Offset(row, column)] : nullptr;
  }
  const XlsCell* GetCell(std::int32_t row, std::int32_t column) const {
    return Inside(row, column) ? &cells_[Offset(row, column)] : nullptr;
  }

  // The ColumnCount() cells of row r (0 <= r < RowCount()), in column order.
  const XlsCell* RowCells(std::int32_t r) const { return &cells_[Offset(r, 0)]; }

  std::int32_t RowCount() const { return row_count_; }
  std::int32_t ColumnCount() const { return column_count_; }
  std::int32_t Index() const { return index_; }

 private:
  bool Inside(std::int32_t row, std::int32_t column) const {
    return row >= 0 && column >= 0 && row < row_count_ && column < column_count_;
  }
  std::size_t Offset(std::int32_t row, std::int32_t column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(column_count_) +
           static_cast<std::size_t>(column);
  }
  // CellAt outside the grid: grows it to hold (row, column), or null beyond the limits.
  XlsCell* Grow(std::int32_t row, std::int32_t column);

  XlsSheetNames* names_;  // not owning
  std::int32_t index_;
  std::int32_t row_count_ = 1;
  std::int32_t column_count_ = 1;
  // One block, row-major, every row column_count_ cells long: a cell costs no allocation of its
  // own, and a new row only extends the block.
  std::vector<XlsCell> cells_;
};

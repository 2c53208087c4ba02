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
  XlsCell* CellAt(std::int32_t row, std::int32_t column);
  // The existing cell, null outside the grid; never grows it.
  XlsCell* GetCell(std::int32_t row, std::int32_t column);
  const XlsCell* GetCell(std::int32_t row, std::int32_t column) const;

  std::int32_t RowCount() const { return static_cast<std::int32_t>(rows_.size()); }
  std::int32_t ColumnCount() const { return column_count_; }
  std::int32_t Index() const { return index_; }

 private:
  XlsSheetNames* names_;  // not owning
  std::int32_t index_;
  std::int32_t column_count_ = 1;
  std::vector<std::vector<XlsCell>> rows_;  // row-major, every row column_count_ cells long
};

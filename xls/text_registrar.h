// Registers the texts of a workbook's cells in its shared string table: an 8-bit text is read in
// place, a UTF-16 text through the cell's copy interface.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "xls/cell.h"
#include "xls/sst_record.h"
#include "xls/worksheet.h"

class XlsTextRegistrar {
 public:
  explicit XlsTextRegistrar(XlsSstRecord* sst) : sst_(sst) {}

  // The index of the cell's string, added to the table when it is new.
  std::uint32_t Register(const XlsCell& cell);
  // Hints the lookups of a row's texts before they are registered, all at once; nothing when the
  // table is small enough for its lookups not to wait for memory.
  void PrefetchRow(const XlsWorksheet& sheet, std::int32_t r);

 private:
  std::u16string_view CopyWide(const XlsCell& cell);

  XlsSstRecord* sst_;
  std::vector<char16_t> wide_;
};

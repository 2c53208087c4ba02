// The names of a workbook's sheets, kept in the BOUNDSHEET records of its globals: what a sheet
// needs to rename itself without knowing the workbook.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "xls/globals_records.h"

class XlsSheetNames {
 public:
  // records is the workbook's BOUNDSHEET list; it outlives this holder.
  explicit XlsSheetNames(std::vector<XlsBoundSheetRecord>* records) : records_(records) {}

  // True when a sheet's 8-bit name equals name byte for byte.
  bool IsTaken(std::string_view name) const;
  // Gives sheet index the name, as 8-bit text; false, and nothing changes, when it is taken.
  bool Rename(std::int32_t index, std::string_view name);
  // Appends a BOUNDSHEET named "Sheet<k>", with the first k from first on not yet taken.
  void AddDefault(std::int32_t first);

 private:
  std::vector<XlsBoundSheetRecord>* records_;
};

// An in-memory Excel 97-2003 workbook: named sheets of cells, saved as the BIFF8 "Workbook"
// stream of a compound document.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cfb/compound_file.h"
#include "xls/globals_records.h"
#include "xls/sheet_names.h"
#include "xls/sheet_records.h"
#include "xls/worksheet.h"

// Built on the compound document it saves into; that document is its own business, so the base
// is private and only the save reaches it.
class XlsWorkbook : private XlsCompoundFile {
 public:
  XlsWorkbook();
  ~XlsWorkbook();

  // Discards everything and makes max(count, 1) empty sheets named Sheet1, Sheet2, ...
  void CreateSheets(std::int32_t count);
  // The sheet at index; null when there is no such sheet.
  XlsWorksheet* SheetAt(std::int32_t index);
  std::int32_t SheetCount() const { return static_cast<std::int32_t>(sheets_.size()); }
  // Appends one empty sheet named "Sheet<n>" with the first n from count + 1 not yet taken.
  XlsWorksheet* AddSheet();

  // Writes the workbook to path, replacing any file there only once the new one is complete.
  // False when the document cannot be made or written, when the workbook has no sheet, or when
  // memory for the stream cannot be had; the path is then left as it was.
  bool SaveToFile(const char* path);

  // The "Workbook" stream that SaveToFile would store, built the same way, without a file.
  bool BuildStream(std::vector<std::uint8_t>* out);

  // Why the last SaveToFile could not write the file (the compound document's reason).
  using XlsCompoundFile::LastError;
  // Whether SaveToFile may replace a file at its path (kReplace unless set).
  using XlsCompoundFile::SetReplaceRule;

  XlsWorkbook(const XlsWorkbook&) = delete;
  XlsWorkbook& operator=(const XlsWorkbook&) = delete;

 private:
  bool Save();
  // Runs the build and position passes; false when the stream would not fit in 32 bits.
  bool PrepareStream(std::uint32_t* total_size);
  void BuildRecords();
  void ComputeSheetPositions();
  void ComputeBlockOffsets();
  std::uint32_t WriteRecords(std::uint8_t* buffer);

  XlsGlobalsRecords globals_;
  XlsSheetNames names_{&globals_.sheets};
  std::vector<XlsSheetRecords> sheet_records_;
  std::vector<std::unique_ptr<XlsWorksheet>> sheets_;
  std::uint64_t stream_size_ = 0;  // set by ComputeSheetPositions
};

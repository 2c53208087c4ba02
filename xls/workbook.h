// An in-memory Excel 97-2003 workbook: named sheets of cells, saved as the BIFF8 "Workbook"
// stream of a compound document, into memory (SaveToSink) or to a file (SaveToFile).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/byte_sink.h"
#include "os/file_error.h"
#include "os/output_file.h"
#include "xls/globals_records.h"
#include "xls/sheet_names.h"
#include "xls/sheet_records.h"
#include "xls/worksheet.h"

class XlsWorkbook {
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

  // Appends the workbook file (the compound document holding the "Workbook" stream) to sink.
  // False when the workbook has no sheet, the stream cannot be described (kTooLarge) or memory
  // cannot be had (kNoMemory); the sink is then as it was.
  bool SaveToSink(ByteSink* sink);

  // Writes the workbook to path, replacing any file there only once the new one is complete
  // (SaveToSink, then os/publish.h for one file). False when the document cannot be made or
  // written, or when the workbook has no sheet; the path is then left as it was.
  bool SaveToFile(const char* path);

  // The "Workbook" stream alone, built the same way, without a document around it.
  bool BuildStream(std::vector<std::uint8_t>* out);

  // Why the last SaveToSink or SaveToFile failed: the file's reason (with the system's words),
  // or kTooLarge / kNoMemory for a document that cannot be made; kNone after a success and
  // after a save refused for an empty workbook.
  const FileFailure& LastError() const { return last_error_; }
  // Whether SaveToFile may replace a file at its path (kReplace unless set).
  void SetReplaceRule(ReplaceRule rule) { rule_ = rule; }

  XlsWorkbook(const XlsWorkbook&) = delete;
  XlsWorkbook& operator=(const XlsWorkbook&) = delete;

 private:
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
  ReplaceRule rule_ = ReplaceRule::kReplace;
  FileFailure last_error_;
};

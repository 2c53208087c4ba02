#include "xls/workbook.h"

#include <limits>

#include "cfb/compound_document.h"
#include "os/publish.h"
#include "xls/text_registrar.h"

namespace {

constexpr char16_t kStreamName[] = u"Workbook";
constexpr std::size_t kDefaultFonts = 1;
constexpr std::size_t kDefaultCellFormats = 21;
constexpr std::size_t kDefaultStyles = 6;

FileError DocumentError(CfbError error) {
  return error == CfbError::kNoMemory ? FileError::kNoMemory : FileError::kTooLarge;
}

}  // namespace

XlsWorkbook::XlsWorkbook() = default;

// A completed save is already on disk or in its sink: nothing is left to finish.
XlsWorkbook::~XlsWorkbook() = default;

void XlsWorkbook::CreateSheets(std::int32_t count) {
  globals_ = XlsGlobalsRecords();
  sheet_records_.clear();
  globals_.fonts.resize(kDefaultFonts);
  globals_.xfs.resize(kDefaultCellFormats);
  globals_.styles.resize(kDefaultStyles);
  names_.AddDefault(1);
  sheet_records_.resize(1);
  sheets_.clear();
  sheets_.push_back(std::make_unique<XlsWorksheet>(&names_, 0));
  for (std::int32_t i = 1; i < count; ++i) AddSheet();
}

XlsWorksheet* XlsWorkbook::SheetAt(std::int32_t index) {
  if (index < 0 || index >= SheetCount()) return nullptr;
  return sheets_[index].get();
}

XlsWorksheet* XlsWorkbook::AddSheet() {
  const std::int32_t n = SheetCount();
  names_.AddDefault(n + 1);
  sheet_records_.emplace_back();
  sheets_.push_back(std::make_unique<XlsWorksheet>(&names_, n));
  return sheets_.back().get();
}

bool XlsWorkbook::SaveToSink(ByteSink* sink) {
  last_error_ = {};
  if (sink == nullptr || sheets_.empty()) return false;
  std::uint32_t total = 0;
  if (!PrepareStream(&total)) {
    last_error_.error = FileError::kTooLarge;
    return false;
  }
  // The records are written straight into the document's stream, which is zero-filled.
  std::uint8_t* stream = nullptr;
  const CfbError error = AppendCfbDocument(sink, kStreamName, total, &stream);
  if (error != CfbError::kNone) {
    last_error_.error = DocumentError(error);
    return false;
  }
  WriteRecords(stream);
  return true;
}

bool XlsWorkbook::SaveToFile(const char* path) {
  last_error_ = {};
  if (path == nullptr || sheets_.empty()) return false;
  ByteSink document;
  if (!SaveToSink(&document)) return false;
  const FileToPublish file{path, document.Bytes()};
  std::vector<FileFailure> failures;
  if (PublishFiles({&file, 1}, rule_, &failures)) return true;
  last_error_ = failures[0];
  return false;
}

bool XlsWorkbook::BuildStream(std::vector<std::uint8_t>* out) {
  std::uint32_t total = 0;
  if (out == nullptr || !PrepareStream(&total)) return false;
  out->assign(total, 0);
  WriteRecords(out->data());
  return true;
}

bool XlsWorkbook::PrepareStream(std::uint32_t* total_size) {
  if (sheets_.empty() || globals_.xfs.empty()) return false;
  BuildRecords();
  ComputeSheetPositions();
  ComputeBlockOffsets();
  // Stream positions are 32 bits wide; a larger stream cannot be described.
  if (stream_size_ > std::numeric_limits<std::uint32_t>::max()) return false;
  *total_size = static_cast<std::uint32_t>(stream_size_);
  return true;
}

// Fresh sheet records from the grids and a fresh string table; fonts, formats, styles and sheet
// names stay.
void XlsWorkbook::BuildRecords() {
  globals_.sst.Reset();
  // No counting pass to reserve the entries first: they are 8 bytes each and regrow cheaply.
  XlsTextRegistrar texts(&globals_.sst);
  sheet_records_.clear();
  sheet_records_.resize(sheets_.size());
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    sheet_records_[i].Build(*sheets_[i], &texts, i == 0);
  }
  globals_.sst.ReleaseLookups();
}

// Also notes where the stream ends, which is its total size.
void XlsWorkbook::ComputeSheetPositions() {
  std::uint64_t p = globals_.RecordSize();
  for (std::size_t i = 0; i < sheet_records_.size(); ++i) {
    globals_.sheets[i].stream_position = static_cast<std::uint32_t>(p);
    p += sheet_records_[i].RecordSize();
  }
  stream_size_ = p;
}

void XlsWorkbook::ComputeBlockOffsets() {
  for (std::size_t i = 0; i < sheet_records_.size(); ++i) {
    sheet_records_[i].ComputeBlockOffsets(globals_.sheets[i].stream_position);
  }
}

std::uint32_t XlsWorkbook::WriteRecords(std::uint8_t* buffer) {
  std::uint32_t n = globals_.Write(buffer);
  for (auto& records : sheet_records_) n += records.Write(buffer + n);
  return n;
}

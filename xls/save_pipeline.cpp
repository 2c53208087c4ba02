// The order of a save: cells to records, sheet positions, row-block offsets, then one write of
// the whole stream into a buffer of its exact size.
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>

#include "xls/rk.h"
#include "xls/workbook.h"

namespace {

constexpr char kStreamName[] = "Workbook";

// How a cell is written. An Integer outside the 30-bit RK range is written like a Double (RK or
// NUMBER by the double rules), so its value survives.
enum class CellForm { Blank, Text, RkInteger, RkDouble, Number };

bool FitsRkInteger(std::int32_t v) { return v >= kRkIntegerMin && v <= kRkIntegerMax; }

CellForm FormOf(const XlsCell& cell) {
  switch (cell.GetKind()) {
    case XlsCellKind::Empty:
      return CellForm::Blank;
    case XlsCellKind::Text:
    case XlsCellKind::WideText:
      return CellForm::Text;
    case XlsCellKind::Integer:
      if (FitsRkInteger(cell.GetInt())) return CellForm::RkInteger;
      break;
    case XlsCellKind::Double:
      break;
  }
  return IsRkDouble(cell.GetDouble()) ? CellForm::RkDouble : CellForm::Number;
}

std::uint32_t RkOf(const XlsCell& cell, CellForm form) {
  if (form == CellForm::RkInteger) return EncodeRkInteger(cell.GetInt());
  return EncodeRkDouble(cell.GetDouble());
}

}  // namespace

// Registers the text of a Text or WideText cell, taken through its copy interface.
class XlsTextRegistrar {
 public:
  explicit XlsTextRegistrar(XlsSstRecord* sst) : sst_(sst) {}

  std::uint32_t Register(const XlsCell& cell) {
    if (cell.GetKind() == XlsCellKind::WideText) return sst_->Register(CopyWide(cell));
    return sst_->Register(CopyNarrow(cell));
  }

  // Hints the lookups of a row's texts before they are registered, all at once.
  void PrefetchRow(const XlsWorksheet& sheet, std::int32_t r) {
    for (std::int32_t c = 0; c < sheet.ColumnCount(); ++c) {
      const XlsCell& cell = *sheet.GetCell(r, c);
      if (cell.GetKind() == XlsCellKind::Text) sst_->Prefetch(CopyNarrow(cell));
      if (cell.GetKind() == XlsCellKind::WideText) sst_->Prefetch(CopyWide(cell));
    }
  }

 private:
  std::string_view CopyNarrow(const XlsCell& cell) {
    const auto n = static_cast<std::size_t>(cell.TextLength());
    narrow_.resize(n + 1);
    cell.CopyText(narrow_.data());
    return {narrow_.data(), n};
  }

  std::u16string_view CopyWide(const XlsCell& cell) {
    const auto n = static_cast<std::size_t>(cell.TextLength());
    wide_.resize(n + 1);
    cell.CopyWText(wide_.data());
    return {wide_.data(), n};
  }

  XlsSstRecord* sst_;
  std::vector<char> narrow_;
  std::vector<char16_t> wide_;
};

namespace {

// Appends the cell records of row r, column by column; runs of RK numbers of one form become one
// MULRK. rks is room for the RK values of a run, reused from row to row.
void AddRowCells(const XlsWorksheet& sheet, std::int32_t r, XlsTextRegistrar* texts,
                 std::vector<std::uint32_t>* rks, XlsRowBlock* block) {
  const std::int32_t columns = sheet.ColumnCount();
  const auto row = static_cast<std::uint16_t>(r);
  std::int32_t c = 0;
  while (c < columns) {
    const XlsCell& cell = *sheet.GetCell(r, c);
    const CellForm form = FormOf(cell);
    const auto column = static_cast<std::uint16_t>(c);
    switch (form) {
      case CellForm::Blank:
        block->AddCell(XlsCompactCellRecord::Blank(row, column));
        ++c;
        continue;
      case CellForm::Text:
        block->AddCell(XlsCompactCellRecord::LabelSst(row, column, texts->Register(cell)));
        ++c;
        continue;
      case CellForm::Number:
        block->AddCell(XlsCompactCellRecord::Number(row, column, cell.GetDouble()));
        ++c;
        continue;
      case CellForm::RkInteger:
      case CellForm::RkDouble:
        break;
    }
    rks->clear();
    rks->push_back(RkOf(cell, form));
    std::int32_t next = c + 1;
    for (; next < columns; ++next) {
      const XlsCell& following = *sheet.GetCell(r, next);
      if (FormOf(following) != form) break;
      rks->push_back(RkOf(following, form));
    }
    if (rks->size() == 1) {
      block->AddCell(XlsCompactCellRecord::Rk(row, column, (*rks)[0]));
    } else {
      block->AddMulRk(row, column, rks->data(), rks->size());
    }
    c = next;
  }
}

// Makes room in the shared string table for every text cell of the workbook at once, so that
// registering them never regrows it.
void ReserveTexts(const std::vector<std::unique_ptr<XlsWorksheet>>& sheets, XlsSstRecord* sst) {
  std::size_t texts = 0;
  std::size_t wtexts = 0;
  for (const auto& sheet : sheets) {
    for (std::int32_t r = 0; r < sheet->RowCount(); ++r) {
      for (std::int32_t c = 0; c < sheet->ColumnCount(); ++c) {
        const XlsCellKind kind = sheet->GetCell(r, c)->GetKind();
        texts += kind == XlsCellKind::Text ? 1 : 0;
        wtexts += kind == XlsCellKind::WideText ? 1 : 0;
      }
    }
  }
  sst->Reserve(texts, wtexts);
}

// The save buffer, zero-filled: calloc hands out fresh pages already zero.
struct FreeBuffer {
  void operator()(std::uint8_t* p) const { std::free(p); }
};
using SaveBuffer = std::unique_ptr<std::uint8_t, FreeBuffer>;

}  // namespace

bool XlsWorkbook::SaveToFile(const char* path) {
  if (path == nullptr || sheets_.empty()) return false;
  if (IsOpen()) Close();
  if (!Create(path)) return false;
  if (CreateStream(kStreamName) != 1) return false;
  return Save();
}

bool XlsWorkbook::BuildStream(std::vector<std::uint8_t>* out) {
  std::uint32_t total = 0;
  if (out == nullptr || !PrepareStream(&total)) return false;
  out->assign(total, 0);
  WriteRecords(out->data());
  return true;
}

bool XlsWorkbook::Save() {
  if (!IsOpen()) return false;
  std::uint32_t total = 0;
  // Without a buffer nothing is written: closing the document drops its temporary file and the
  // path keeps what it had.
  SaveBuffer buffer;
  if (PrepareStream(&total)) buffer.reset(static_cast<std::uint8_t*>(std::calloc(total, 1)));
  if (buffer == nullptr) {
    Close();
    return false;
  }
  WriteRecords(buffer.get());
  return WriteStream(kStreamName, buffer.get(), total) == 1;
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

void XlsWorkbook::BuildRecords() {
  globals_.sst.Reset();
  ReserveTexts(sheets_, &globals_.sst);
  sheet_records_.clear();
  sheet_records_.resize(sheets_.size());
  XlsTextRegistrar texts(&globals_.sst);
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    XlsSheetRecords& records = sheet_records_[i];
    BuildSheetRecords(*sheets_[i], &texts, &records);
    if (i > 0) records.window2.options &= static_cast<std::uint16_t>(~kWindow2Selected);
  }
  globals_.sst.ReleaseLookups();
}

void XlsWorkbook::BuildSheetRecords(const XlsWorksheet& sheet, XlsTextRegistrar* texts,
                                    XlsSheetRecords* records) {
  const std::int32_t rows = sheet.RowCount();
  const std::int32_t columns = sheet.ColumnCount();
  const std::size_t block_count = (rows + kRowsPerBlock - 1) / kRowsPerBlock;
  records->index.first_row = 0;
  records->index.row_limit = static_cast<std::uint32_t>(rows);
  records->index.dbcell_positions.assign(block_count, 0);
  records->dimensions.first_row = 0;
  records->dimensions.row_limit = static_cast<std::uint32_t>(rows);
  records->dimensions.first_column = 0;
  records->dimensions.column_limit = static_cast<std::uint16_t>(columns);
  records->blocks.resize(block_count);
  std::vector<std::uint32_t> rks;
  for (std::int32_t r = 0; r < rows; ++r) {
    XlsRowBlock& block = records->blocks[r / kRowsPerBlock];
    block.rows.emplace_back(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(columns));
    block.dbcell.row_offsets.push_back(0);
    if (r + 1 < rows) texts->PrefetchRow(sheet, r + 1);
    AddRowCells(sheet, r, texts, &rks, &block);
  }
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
    ComputeBlockOffsets(&sheet_records_[i], globals_.sheets[i].stream_position);
  }
}

// Fills the INDEX with the absolute position of each block's DBCELL, and each DBCELL with the
// distance back to its first ROW and, per row, where the row's cell records begin.
void XlsWorkbook::ComputeBlockOffsets(XlsSheetRecords* records, std::uint32_t position) {
  constexpr std::uint32_t kRowRecordSize = 20;
  std::uint32_t p = position + records->HeadSize();
  for (std::size_t b = 0; b < records->blocks.size(); ++b) {
    XlsRowBlock& block = records->blocks[b];
    const std::uint32_t rows = block.RowsSize();
    // One walk over the cell records gives each row's offset and their total size.
    std::uint32_t cells = 0;
    std::uint32_t w = rows - kRowRecordSize;
    std::size_t k = 0;
    for (std::size_t j = 0; j < block.rows.size(); ++j) {
      while (k < block.cells.size() && block.cells[k].Row() < block.rows[j].row) {
        const std::uint32_t size = block.cells[k].RecordSize();
        w += size;
        cells += size;
        ++k;
      }
      block.dbcell.row_offsets[j] = static_cast<std::uint16_t>(w);
      w = 0;
    }
    for (; k < block.cells.size(); ++k) cells += block.cells[k].RecordSize();
    p += rows + cells;
    records->index.dbcell_positions[b] = p;
    p += block.dbcell.RecordSize();
    block.dbcell.first_row_offset = rows + cells;
  }
}

std::uint32_t XlsWorkbook::WriteRecords(std::uint8_t* buffer) {
  std::uint32_t n = globals_.Write(buffer);
  for (auto& records : sheet_records_) n += records.Write(buffer + n);
  return n;
}

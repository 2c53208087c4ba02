// A sheet's grid into its records: a ROW per row, in blocks of 32 rows, and the cell records of
// each row, runs of RK numbers of one form joined into one MULRK. Sizing and writing walk the
// grid the same way, so what the sizes promise is what is written.
#include <algorithm>

#include "xls/cell_form.h"
#include "xls/cell_record.h"
#include "xls/sheet_records.h"
#include "xls/text_registrar.h"
#include "xls/worksheet.h"

namespace {

// Calls visit(form, first cell, column, cells) for each cell record of a row of `columns` cells,
// left to right: cells > 1 only for a MULRK run.
template <typename Visit>
void ForEachCellRecord(const XlsCell* row, std::int32_t columns, const Visit& visit) {
  std::int32_t c = 0;
  while (c < columns) {
    const XlsCellForm form = FormOf(row[c]);
    std::int32_t next = c + 1;
    if (form == XlsCellForm::RkInteger || form == XlsCellForm::RkDouble) {
      while (next < columns && FormOf(row[next]) == form) ++next;
    }
    visit(form, row + c, c, next - c);
    c = next;
  }
}

// The record type of a cell record of this form covering this many cells.
std::uint16_t RecordTypeOf(XlsCellForm form, std::int32_t cells) {
  switch (form) {
    case XlsCellForm::Blank:
      return kBlankRecordType;
    case XlsCellForm::Text:
      return kLabelSstRecordType;
    case XlsCellForm::Number:
      return kNumberRecordType;
    default:
      return cells == 1 ? kRkRecordType : kMulRkRecordType;
  }
}

}  // namespace

std::uint32_t XlsRowBlock::SizeRow(std::int32_t r, XlsTextRegistrar* texts) {
  std::uint32_t size = 0;
  ForEachCellRecord(sheet_->RowCells(r), sheet_->ColumnCount(),
                    [&](XlsCellForm form, const XlsCell* cell, std::int32_t, std::int32_t cells) {
                      if (form == XlsCellForm::Text) {
                        if (string_indices_.empty()) {
                          string_indices_.reserve(kRowsPerBlock * sheet_->ColumnCount());
                        }
                        string_indices_.push_back(texts->Register(*cell));
                      }
                      size += XlsCellRecord::RecordSizeOf(RecordTypeOf(form, cells),
                                                          static_cast<std::uint16_t>(cells));
                    });
  return size;
}

std::uint32_t XlsRowBlock::WriteRow(std::int32_t r, std::size_t* next_text,
                                    std::uint8_t* out) const {
  const auto row = static_cast<std::uint16_t>(r);
  std::uint32_t n = 0;
  ForEachCellRecord(sheet_->RowCells(r), sheet_->ColumnCount(),
                    [&](XlsCellForm form, const XlsCell* cell, std::int32_t c, std::int32_t cells) {
                      const auto column = static_cast<std::uint16_t>(c);
                      switch (form) {
                        case XlsCellForm::Blank:
                          n += XlsCellRecord::Blank(row, column).Write(out + n);
                          break;
                        case XlsCellForm::Text:
                          n += XlsCellRecord::LabelSst(row, column, string_indices_[(*next_text)++])
                                   .Write(out + n);
                          break;
                        case XlsCellForm::Number:
                          n += XlsCellRecord::Number(row, column, cell->GetDouble()).Write(out + n);
                          break;
                        default:
                          n += cells == 1
                                   ? XlsCellRecord::Rk(row, column, RkOf(*cell)).Write(out + n)
                                   : XlsCellRecord::MulRk(row, column, cell,
                                                          static_cast<std::uint16_t>(cells))
                                         .Write(out + n);
                      }
                    });
  return n;
}

void XlsRowBlock::Build(const XlsWorksheet& sheet, std::uint32_t first_row, std::uint32_t count,
                        XlsTextRegistrar* texts) {
  sheet_ = &sheet;
  const auto columns = static_cast<std::uint16_t>(sheet.ColumnCount());
  rows.reserve(count);
  dbcell.row_offsets.assign(count, 0);
  cells_size_ = 0;
  for (std::uint32_t j = 0; j < count; ++j) {
    const auto r = static_cast<std::int32_t>(first_row + j);
    rows.emplace_back(static_cast<std::uint16_t>(r), columns);
    if (r + 1 < sheet.RowCount()) texts->PrefetchRow(sheet, r + 1);
    const std::uint32_t size = SizeRow(r, texts);
    // Each row's entry is the size of the row before it; the first is set by ComputeOffsets.
    if (j + 1 < count) dbcell.row_offsets[j + 1] = static_cast<std::uint16_t>(size);
    cells_size_ += size;
  }
}

std::uint32_t XlsRowBlock::Write(std::uint8_t* out) {
  std::uint32_t n = 0;
  for (auto& row : rows) n += row.Write(out + n);
  std::size_t next_text = 0;
  for (const auto& row : rows) n += WriteRow(row.row, &next_text, out + n);
  n += dbcell.Write(out + n);
  return n;
}

void XlsSheetRecords::Build(const XlsWorksheet& sheet, XlsTextRegistrar* texts, bool selected) {
  const auto rows = static_cast<std::uint32_t>(sheet.RowCount());
  const std::int32_t columns = sheet.ColumnCount();
  const std::size_t block_count = (rows + kRowsPerBlock - 1) / kRowsPerBlock;
  index.first_row = 0;
  index.row_limit = rows;
  index.dbcell_positions.assign(block_count, 0);
  dimensions.first_row = 0;
  dimensions.row_limit = rows;
  dimensions.first_column = 0;
  dimensions.column_limit = static_cast<std::uint16_t>(columns);
  if (!selected) window2.options &= static_cast<std::uint16_t>(~kWindow2Selected);
  blocks.resize(block_count);
  for (std::size_t b = 0; b < block_count; ++b) {
    const auto first = static_cast<std::uint32_t>(b * kRowsPerBlock);
    blocks[b].Build(sheet, first, std::min(kRowsPerBlock, rows - first), texts);
  }
}

// A sheet's grid into its records: a ROW per row, in blocks of 32 rows, and the cell records of
// each row, runs of RK numbers of one form joined into one MULRK.
#include "xls/cell_form.h"
#include "xls/sheet_records.h"
#include "xls/text_registrar.h"
#include "xls/worksheet.h"

namespace {

// Appends the cell records of row r, column by column.
void AddRowCells(const XlsWorksheet& sheet, std::int32_t r, XlsTextRegistrar* texts,
                 XlsRowBlock* block) {
  const std::int32_t columns = sheet.ColumnCount();
  const auto row = static_cast<std::uint16_t>(r);
  std::int32_t c = 0;
  while (c < columns) {
    const XlsCell& cell = *sheet.GetCell(r, c);
    const XlsCellForm form = FormOf(cell);
    const auto column = static_cast<std::uint16_t>(c);
    std::int32_t next = c + 1;
    switch (form) {
      case XlsCellForm::Blank:
        block->AddCell(XlsCellRecord::Blank(row, column));
        break;
      case XlsCellForm::Text:
        block->AddCell(XlsCellRecord::LabelSst(row, column, texts->Register(cell)));
        break;
      case XlsCellForm::Number:
        block->AddCell(XlsCellRecord::Number(row, column, cell.GetDouble()));
        break;
      case XlsCellForm::RkInteger:
      case XlsCellForm::RkDouble:
        while (next < columns && FormOf(*sheet.GetCell(r, next)) == form) ++next;
        if (next - c == 1) {
          block->AddCell(XlsCellRecord::Rk(row, column, RkOf(cell)));
        } else {
          block->AddCell(
              XlsCellRecord::MulRk(row, column, &cell, static_cast<std::uint16_t>(next - c)));
        }
        break;
    }
    c = next;
  }
}

}  // namespace

void XlsSheetRecords::Build(const XlsWorksheet& sheet, XlsTextRegistrar* texts, bool selected) {
  const std::int32_t rows = sheet.RowCount();
  const std::int32_t columns = sheet.ColumnCount();
  const std::size_t block_count = (rows + kRowsPerBlock - 1) / kRowsPerBlock;
  index.first_row = 0;
  index.row_limit = static_cast<std::uint32_t>(rows);
  index.dbcell_positions.assign(block_count, 0);
  dimensions.first_row = 0;
  dimensions.row_limit = static_cast<std::uint32_t>(rows);
  dimensions.first_column = 0;
  dimensions.column_limit = static_cast<std::uint16_t>(columns);
  if (!selected) window2.options &= static_cast<std::uint16_t>(~kWindow2Selected);
  blocks.resize(block_count);
  for (std::int32_t r = 0; r < rows; ++r) {
    XlsRowBlock& block = blocks[r / kRowsPerBlock];
    block.rows.emplace_back(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(columns));
    block.dbcell.row_offsets.push_back(0);
    if (r + 1 < rows) texts->PrefetchRow(sheet, r + 1);
    AddRowCells(sheet, r, texts, &block);
  }
}

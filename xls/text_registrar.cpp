/*
 * Routes a cell's text by its kind to the matching overload of the string table, reusing one
 * buffer for UTF-16 texts.
 */
#include "xls/text_registrar.h"

std::uint32_t XlsTextRegistrar::Register(const XlsCell& cell) {
  if (cell.GetKind() == XlsCellKind::WideText) return sst_->Register(CopyWide(cell));
  return sst_->Register(cell.TextView());
}

void XlsTextRegistrar::PrefetchRow(const XlsWorksheet& sheet, std::int32_t r) {
  if (!sst_->PrefetchPays()) return;
  for (std::int32_t c = 0; c < sheet.ColumnCount(); ++c) {
    const XlsCell& cell = *sheet.GetCell(r, c);
    if (cell.GetKind() == XlsCellKind::Text) sst_->Prefetch(cell.TextView());
    if (cell.GetKind() == XlsCellKind::WideText) sst_->Prefetch(CopyWide(cell));
  }
}

// The view lasts only until the next call refills wide_; the table hashes or copies the characters
// before it returns.
std::u16string_view XlsTextRegistrar::CopyWide(const XlsCell& cell) {
  const auto n = static_cast<std::size_t>(cell.TextLength());
  wide_.resize(n + 1);
  cell.CopyWText(wide_.data());
  return {wide_.data(), n};
}

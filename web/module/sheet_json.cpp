/*
 * Renders a worksheet as one JSON object by walking its grid row by row: CellText turns each cell
 * into UTF-8 by its kind, and AppendJsonString quotes and escapes the result, so numbers too come
 * out as JSON strings.
 */
#include "web/module/sheet_json.h"

#include "base/utf8.h"
#include "web/module/json_text.h"
#include "xls/worksheet.h"

namespace {

// The text a cell shows, in UTF-8: 8-bit texts are Latin-1, 16-bit texts UTF-16.
std::string CellText(const XlsCell& cell) {
  std::string text;
  switch (cell.GetKind()) {
    case XlsCellKind::Integer:
      return std::to_string(cell.GetInt());
    case XlsCellKind::Double:
      // std::to_string prints six decimals: 1.5 becomes 1.500000.
      return std::to_string(cell.GetDouble());
    case XlsCellKind::Text:
      for (const char c : cell.TextView()) AppendUtf8(static_cast<unsigned char>(c), &text);
      return text;
    case XlsCellKind::WideText: {
      // TextLength leaves out the terminating zero but CopyWText writes it, so a text of 2 units
      // needs room for 3.
      std::u16string wide(static_cast<std::size_t>(cell.TextLength()) + 1, u'\0');
      cell.CopyWText(wide.data());
      wide.pop_back();  // the terminating zero
      return Utf16ToUtf8Text(wide);
    }
    case XlsCellKind::Empty:
      break;
  }
  return text;
}

}  // namespace

void AppendSheetJson(const char* name, const XlsWorksheet& sheet, std::string* out) {
  out->append("{\"name\":");
  AppendJsonString(name, out);
  out->append(",\"rows\":[");
  for (std::int32_t r = 0; r < sheet.RowCount(); ++r) {
    if (r > 0) out->push_back(',');
    out->push_back('[');
    const XlsCell* cells = sheet.RowCells(r);
    for (std::int32_t c = 0; c < sheet.ColumnCount(); ++c) {
      if (c > 0) out->push_back(',');
      AppendJsonString(CellText(cells[c]), out);
    }
    out->push_back(']');
  }
  out->append("]}");
}

// The contacts workbook: one "Contacts" sheet, a header row and one text row per contact.
#include "codeplug/record_name.h"
#include "export/name_cell.h"
#include "export/number_text.h"
#include "export/vocabulary.h"
#include "export/workbook_exports.h"

namespace {

void WriteHeaders(XlsWorksheet* sheet) {
  for (int col = 0; col < vocabulary::kContactColumns; ++col)
    sheet->CellAt(0, col)->SetText(vocabulary::kContactHeaders[col]);
}

// The type byte decides both the call type and the receive tone column. The call ID is formatted
// as unsigned, so a value with its top bit set does not come out negative.
void WriteContactRow(XlsWorksheet* sheet, int row, const CContactRecord& contact) {
  char text[kCellTextSize];
  sheet->CellAt(row, 0)->SetText(FormatDecimal(text, row));
  char16_t name[codeplug::kNameTextSize];
  SetNameCell(sheet->CellAt(row, 1), contact.GetWName(name));
  sheet->CellAt(row, 2)->SetText(vocabulary::CallTypeText(contact.GetTypeByte()));
  sheet->CellAt(row, 3)->SetText(FormatUnsigned(text, contact.GetCallId()));
  sheet->CellAt(row, 4)->SetText(vocabulary::ReceiveToneText(contact.GetTypeByte()));
}

}  // namespace

bool FillContactsWorkbook(CCodeplug& codeplug, XlsWorkbook* workbook) {
  CRecordList<CContactRecord>& contacts = codeplug.Contacts();
  const int count = contacts.GetCount();
  // An empty list is turned away before any sheet is created, so a false result leaves the
  // workbook untouched.
  if (count == 0) return false;
  workbook->CreateSheets(1);
  XlsWorksheet* sheet = workbook->SheetAt(0);
  sheet->SetName(vocabulary::kContactsSheet);
  WriteHeaders(sheet);
  sheet->ReserveRows(count + 1);
  for (int i = 0; i < count; ++i) {
    const CContactRecord* contact = contacts.GetAt(i);
    // A null entry would leave its row empty without closing up the numbering: the contact at
    // position i is on row i + 1, whatever precedes it.
    if (contact != nullptr) WriteContactRow(sheet, i + 1, *contact);
  }
  return true;
}

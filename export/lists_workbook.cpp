// The lists workbook: zones, scan lists and receive group lists, each with its members by name.
#include <string>
#include <vector>

#include "codeplug/codeplug.h"
#include "codeplug/record_name.h"
#include "codeplug/wide_name.h"
#include "export/name_cell.h"
#include "export/number_text.h"
#include "export/vocabulary.h"
#include "export/workbook_exports.h"

namespace {

namespace v = vocabulary;

// The records of a list by position, so that members are found without walking the list for each.
template <class Record>
std::vector<const Record*> ByPosition(CRecordList<Record>& list) {
  std::vector<const Record*> records;
  records.reserve(static_cast<std::size_t>(list.GetCount()));
  for (int i = 0; i < list.GetCount(); ++i) records.push_back(list.GetAt(i));
  return records;
}

// "Channel 1" ... "Channel <slots>" from column first on.
void WriteMemberHeaders(XlsWorksheet* sheet, int first, const char* word, int slots) {
  char number[kCellTextSize];
  for (int slot = 1; slot <= slots; ++slot) {
    const std::string header = std::string(word) + ' ' + FormatDecimal(number, slot);
    sheet->CellAt(0, first + slot - 1)->SetText(header.c_str());
  }
}

// "No" and the name column, then the member headers.
void WriteHeaders(XlsWorksheet* sheet, const char* nameHeader, const char* word, int first,
                  int slots) {
  sheet->CellAt(0, 0)->SetText(v::kNumberHeader);
  sheet->CellAt(0, 1)->SetText(nameHeader);
  WriteMemberHeaders(sheet, first, word, slots);
}

// The name of record index - 1 of records, or "(<missing> <index>)" when there are fewer.
template <class Record>
void WriteMember(XlsCell* cell, const std::vector<const Record*>& records, int index,
                 const char* missing) {
  char16_t name[codeplug::kNameTextSize];
  const auto at = static_cast<std::size_t>(index - 1);
  if (const Record* record = index > 0 && at < records.size() ? records[at] : nullptr) {
    SetNameCell(cell, WideNameOf(*record, name));
    return;
  }
  char number[kCellTextSize];
  const std::string text = std::string("(") + missing + ' ' + FormatDecimal(number, index) + ')';
  cell->SetText(text.c_str());
}

// The member references of slots 0 ... slots - 1 (index(slot)) from column first on; an empty
// slot (0) leaves its cell empty.
template <class Member, class Index>
void WriteMembers(XlsWorksheet* sheet, int row, int first, int slots,
                  const std::vector<const Member*>& members, Index index, const char* missing) {
  for (int slot = 0; slot < slots; ++slot) {
    const int reference = index(slot);
    if (reference != 0) WriteMember(sheet->CellAt(row, first + slot), members, reference, missing);
  }
}

// The "No" cell and the record's name.
template <class Record>
void WriteNumberAndName(XlsWorksheet* sheet, int row, const Record& record) {
  char number[kCellTextSize];
  sheet->CellAt(row, 0)->SetText(FormatDecimal(number, row));
  char16_t name[codeplug::kNameTextSize];
  SetNameCell(sheet->CellAt(row, 1), WideNameOf(record, name));
}

// A scan list setting: the word of a special value, else the channel by the member rule.
void WriteScanSetting(XlsCell* cell, const std::vector<const CChannelRecord*>& channels, int value,
                      const char* noChannel) {
  if (value == CScanListRecord::kNoChannel) return cell->SetText(noChannel);
  if (value == CScanListRecord::kSelectedChannel) return cell->SetText(v::kSelectedChannel);
  WriteMember(cell, channels, value, v::kMissingChannel);
}

// One sheet of a table: a row per record, its members from column first on.
template <class Record, class Members>
void WriteTable(XlsWorksheet* sheet, CRecordList<Record>& records, Members writeMembers) {
  const int count = records.GetCount();
  sheet->ReserveRows(count + 1);
  for (int i = 0; i < count; ++i) {
    const Record* record = records.GetAt(i);
    if (record == nullptr) continue;
    WriteNumberAndName(sheet, i + 1, *record);
    writeMembers(i + 1, *record);
  }
}

void WriteZones(XlsWorksheet* sheet, CCodeplug& codeplug,
                const std::vector<const CChannelRecord*>& channels) {
  sheet->SetName(v::kZonesSheet);
  WriteHeaders(sheet, v::kZoneNameHeader, v::kChannelMemberHeader, 2,
               CNamed64Record::kChannelSlots);
  WriteTable(sheet, codeplug.Named64s(), [&](int row, const CNamed64Record& zone) {
    WriteMembers(
        sheet, row, 2, CNamed64Record::kChannelSlots, channels,
        [&](int slot) { return zone.GetChannelIndex(slot); }, v::kMissingChannel);
  });
}

void WriteScanLists(XlsWorksheet* sheet, CCodeplug& codeplug,
                    const std::vector<const CChannelRecord*>& channels) {
  constexpr int kFirstMember = 2 + v::kScanListSettingColumns;
  sheet->SetName(v::kScanListsSheet);
  WriteHeaders(sheet, v::kScanListNameHeader, v::kChannelMemberHeader, kFirstMember,
               CScanListRecord::kChannelSlots);
  for (int i = 0; i < v::kScanListSettingColumns; ++i)
    sheet->CellAt(0, 2 + i)->SetText(v::kScanListSettingHeaders[i]);
  WriteTable(sheet, codeplug.ScanLists(), [&](int row, const CScanListRecord& list) {
    WriteScanSetting(sheet->CellAt(row, 2), channels, list.GetPriorityChannel1(),
                     v::kNoPriorityChannel);
    WriteScanSetting(sheet->CellAt(row, 3), channels, list.GetPriorityChannel2(),
                     v::kNoPriorityChannel);
    WriteScanSetting(sheet->CellAt(row, 4), channels, list.GetTxDesignatedChannel(),
                     v::kLastActiveChannel);
    WriteMembers(
        sheet, row, kFirstMember, CScanListRecord::kChannelSlots, channels,
        [&](int slot) { return list.GetChannelIndex(slot); }, v::kMissingChannel);
  });
}

void WriteGroupLists(XlsWorksheet* sheet, CCodeplug& codeplug) {
  sheet->SetName(v::kGroupListsSheet);
  WriteHeaders(sheet, v::kGroupListNameHeader, v::kContactMemberHeader, 2,
               CGroupListRecord::kContactSlots);
  const std::vector<const CContactRecord*> contacts = ByPosition(codeplug.Contacts());
  WriteTable(sheet, codeplug.GroupLists(), [&](int row, const CGroupListRecord& list) {
    WriteMembers(
        sheet, row, 2, CGroupListRecord::kContactSlots, contacts,
        [&](int slot) { return list.GetContactIndex(slot); }, v::kMissingContact);
  });
}

}  // namespace

bool FillListsWorkbook(CCodeplug& codeplug, XlsWorkbook* workbook) {
  workbook->CreateSheets(3);
  const std::vector<const CChannelRecord*> channels = ByPosition(codeplug.Channels());
  WriteZones(workbook->SheetAt(0), codeplug, channels);
  WriteScanLists(workbook->SheetAt(1), codeplug, channels);
  WriteGroupLists(workbook->SheetAt(2), codeplug);
  return true;
}

// The channels workbook: "Analog Channel" and "Digital Channel" sheets and a credit sheet. Digital
// channels are written first, each kind numbered on its own sheet from 1.
#include "codeplug/record_name.h"
#include "codeplug/wide_name.h"
#include "export/name_cell.h"
#include "export/number_text.h"
#include "export/vocabulary.h"
#include "export/workbook_exports.h"

namespace {

namespace v = vocabulary;

// What a digital channel's 1-based references name, looked up in the decoded lists.
struct ReferenceLists {
  // These refer to the codeplug's own lists and copy nothing, so the struct is usable only as long
  // as the codeplug keeps those lists; FillChannels builds one for each workbook.
  CRecordList<CContactRecord>& contacts;
  CRecordList<CScanListRecord>& scanLists;
  CRecordList<CGroupListRecord>& groupLists;
  CRecordList<CEmergencySystemRecord>& emergencySystems;
};

// Writes the name of record index - 1, or "None" for index 0 and for an index past the end of
// the list.
template <class Record>
void WriteReference(XlsCell* cell, CRecordList<Record>& list, int index) {
  // Stored references count from 1 and list positions from 0, so index 3 reads position 2. Index 0
  // is kept away from GetAt, which would otherwise be asked for position -1, and a null result
  // takes the same "None" path.
  const Record* record = index > 0 ? list.GetAt(index - 1) : nullptr;
  if (record == nullptr) return cell->SetText(v::kNoneReference);
  char16_t name[codeplug::kNameTextSize];
  SetNameCell(cell, WideNameOf(*record, name));
}

// The name is read as UTF-16 rather than as 8-bit text, so characters outside Latin-1 reach the
// cell intact.
void WriteChannelName(XlsCell* cell, const CChannelRecord& ch) {
  char16_t name[codeplug::kNameTextSize];
  SetNameCell(cell, ch.GetWName(name));
}

// Row 0 belongs to the headers, which is why channel rows start at 1; the headers array must hold
// at least count entries.
void WriteHeaderRow(XlsWorksheet* sheet, const char* const* headers, int count) {
  for (int col = 0; col < count; ++col) sheet->CellAt(0, col)->SetText(headers[col]);
}

void WriteCreditSheet(XlsWorksheet* sheet) {
  sheet->SetName(v::kCreditSheet);
  sheet->CellAt(1, 0)->SetText(v::kCreditLine);
  sheet->CellAt(3, 0)->SetText(v::kCreditAddress);
}

// Finite time-outs go in as numbers of seconds, "Infinite" as text.
void WriteDigitalTimeout(XlsCell* cell, int step) {
  // Step 0 has to be taken out first, since TimeoutSeconds would turn it into 0 seconds; step 4
  // gives the number 60.
  if (step == 0) return cell->SetText(v::kInfinite);
  cell->SetInt(TimeoutSeconds(step));
}

// The row also serves as the channel's number in column 0, so the first channel must get row 1.
// Headers and values are written separately, so the column positions here have to follow the order
// of kDigitalHeaders. One text buffer is reused from cell to cell, so each SetText must be done
// with it before the next Format call overwrites it.
void WriteDigitalRow(XlsWorksheet* s, int row, const CChannelRecord& ch, ReferenceLists& refs) {
  char text[kCellTextSize];
  s->CellAt(row, 0)->SetText(FormatDecimal(text, row));
  WriteChannelName(s->CellAt(row, 1), ch);
  s->CellAt(row, 2)->SetText(v::kDigitalId);
  s->CellAt(row, 3)->SetText(FormatDecimal(text, ch.GetColorCode()));
  s->CellAt(row, 4)->SetText(FormatSlot(text, ch.GetTimeSlot()));
  WriteReference(s->CellAt(row, 5), refs.scanLists, ch.GetScanListIndex());
  s->CellAt(row, 6)->SetText(v::FlagText(ch.IsAutoScanStart()));
  s->CellAt(row, 7)->SetText(v::FlagText(ch.IsRxOnly()));
  s->CellAt(row, 8)->SetText(v::FlagText(ch.IsTalkAround()));
  s->CellAt(row, 9)->SetText(v::FlagText(ch.IsLoneWorker()));
  s->CellAt(row, 10)->SetText(v::FlagText(ch.IsVox()));
  s->CellAt(row, 11)->SetText(FormatMhz(text, ch.GetRxFrequency()));
  // Columns 14 and 16 get a fixed text, whatever the channel record holds.
  s->CellAt(row, 12)->SetText(v::RefFrequencyText(ch.GetRxRefFrequency()));
  WriteReference(s->CellAt(row, 13), refs.groupLists, ch.GetGroupListIndex());
  s->CellAt(row, 14)->SetText(v::kOff);
  s->CellAt(row, 15)->SetText(v::FlagText(ch.IsEmergencyAlarmAck()));
  s->CellAt(row, 16)->SetText(v::kOff);
  s->CellAt(row, 17)->SetText(FormatMhz(text, ch.GetTxFrequency()));
  s->CellAt(row, 18)->SetText(v::RefFrequencyText(ch.GetTxRefFrequency()));
  WriteReference(s->CellAt(row, 19), refs.contacts, ch.GetContactIndex());
  WriteReference(s->CellAt(row, 20), refs.emergencySystems, ch.GetEmergencySystemIndex());
  s->CellAt(row, 21)->SetText(v::PowerText(ch.IsHighPower()));
  s->CellAt(row, 22)->SetText(v::DigitalAdmitText(ch.GetAdmitCriteria()));
  WriteDigitalTimeout(s->CellAt(row, 23), ch.GetTimeoutIndex());
  s->CellAt(row, 24)->SetText(FormatDecimal(text, ch.GetRekeyTime()));
  s->CellAt(row, 25)->SetText(v::kPreAlertTime);
  s->CellAt(row, 26)->SetText(v::FlagText(ch.IsPrivateCallConfirmed()));
  s->CellAt(row, 27)->SetText(v::FlagText(ch.IsDataCallConfirmed()));
}

// The analog sheet's "Scan List" names the channel's scan list only when scanLists is given.
void WriteAnalogRow(XlsWorksheet* s, int row, const CChannelRecord& ch,
                    CRecordList<CScanListRecord>* scanLists) {
  char text[kCellTextSize];
  const auto rxTone = static_cast<unsigned>(ch.GetRxTone());
  const auto txTone = static_cast<unsigned>(ch.GetTxTone());
  s->CellAt(row, 0)->SetText(FormatDecimal(text, row));
  WriteChannelName(s->CellAt(row, 1), ch);
  s->CellAt(row, 2)->SetText(ch.IsTightSquelch() != 0 ? v::kTight : v::kNormal);
  s->CellAt(row, 3)->SetText(ch.IsWideBand() != 0 ? v::kWideBand : v::kNarrowBand);
  s->CellAt(row, 4)->SetText(v::kPersonality);
  // Without the list, even a channel with a valid scan list index gets "None"; with it, the usual
  // reference rule applies.
  if (scanLists != nullptr)
    WriteReference(s->CellAt(row, 5), *scanLists, ch.GetScanListIndex());
  else
    s->CellAt(row, 5)->SetText(v::kNoneReference);
  s->CellAt(row, 6)->SetText(v::FlagText(ch.IsAutoScanStart()));
  s->CellAt(row, 7)->SetText(v::FlagText(ch.IsRxOnly()));
  s->CellAt(row, 8)->SetText(v::FlagText(ch.IsTalkAround()));
  s->CellAt(row, 9)->SetText(v::FlagText(ch.IsLoneWorker()));
  s->CellAt(row, 10)->SetText(v::FlagText(ch.IsVox()));
  s->CellAt(row, 11)->SetText(v::kOff);
  s->CellAt(row, 12)->SetText(v::kOff);
  s->CellAt(row, 13)->SetText(FormatMhz(text, ch.GetRxFrequency()));
  // 0xFFFF stands for no tone and is tested before ToneTypeText is asked for a type. The two
  // directions use different words for this case: kNoTone here, kNoTxToneType for transmit.
  s->CellAt(row, 14)->SetText(rxTone == 0xFFFF ? v::kNoTone : v::ToneTypeText(rxTone));
  s->CellAt(row, 15)->SetText(v::ToneValueText(rxTone, text));
  s->CellAt(row, 16)->SetText(v::RefFrequencyText(ch.GetRxRefFrequency()));
  s->CellAt(row, 17)->SetText(v::kRxSquelchMode);
  s->CellAt(row, 18)->SetText(v::kMonitorSquelchMode);
  s->CellAt(row, 19)->SetText(v::kSwitchSquelchMode);
  s->CellAt(row, 20)->SetText(FormatMhz(text, ch.GetTxFrequency()));
  s->CellAt(row, 21)->SetText(txTone == 0xFFFF ? v::kNoTxToneType : v::ToneTypeText(txTone));
  s->CellAt(row, 22)->SetText(v::ToneValueText(txTone, text));
  s->CellAt(row, 23)->SetText(v::RefFrequencyText(ch.GetTxRefFrequency()));
  s->CellAt(row, 24)->SetText(v::PowerText(ch.IsHighPower()));
  s->CellAt(row, 25)->SetText(v::AnalogAdmitText(ch.GetAdmitCriteria()));
  s->CellAt(row, 26)->SetText(v::FlagText(ch.IsReverseBurst()));
  // Unlike on the digital sheet, this cell is text in both cases: step 0 gives "Infinite" and step
  // 3 gives "45".
  s->CellAt(row, 27)->SetText(FormatTimeout(text, ch.GetTimeoutIndex()));
  s->CellAt(row, 28)->SetText(FormatDecimal(text, ch.GetRekeyTime()));
  s->CellAt(row, 29)->SetText(v::kPreAlertTime);
  s->CellAt(row, 30)->SetText(FormatDecimal(text, ch.GetTailRevertOption()));
}

// The two channel sheets and the credit sheet, digital rows first as the channel list holds them.
void FillChannels(CCodeplug& codeplug, XlsWorkbook* workbook, bool nameAnalogScanLists) {
  // The sheets must be created before SheetAt can hand them out. Their positions fix the order
  // analog, digital, credit, although the digital rows are filled in before the analog ones.
  workbook->CreateSheets(3);
  XlsWorksheet* analog = workbook->SheetAt(0);
  XlsWorksheet* digital = workbook->SheetAt(1);
  analog->SetName(v::kAnalogSheet);
  digital->SetName(v::kDigitalSheet);
  WriteCreditSheet(workbook->SheetAt(2));
  WriteHeaderRow(analog, v::kAnalogHeaders, v::kAnalogColumns);
  WriteHeaderRow(digital, v::kDigitalHeaders, v::kDigitalColumns);

  ReferenceLists refs{codeplug.Contacts(), codeplug.ScanLists(), codeplug.GroupLists(),
                      codeplug.EmergencySystems()};
  CRecordList<CChannelRecord>& channels = codeplug.Channels();
  const int count = channels.GetCount();
  // Each sheet gets room for its own rows only, counted first: room for every channel on both
  // sheets would be twice the memory the rows need.
  int digital_count = 0;
  for (int i = 0; i < count; ++i) {
    const CChannelRecord* ch = channels.GetAt(i);
    if (ch != nullptr && ch->IsDigital()) ++digital_count;
  }
  // The extra row is the header: of 10 channels with 4 digital, the analog sheet gets room for 7
  // rows and the digital one for 5. A null entry would count on the analog side, so the room can
  // exceed the rows written but not fall short of them.
  analog->ReserveRows(count - digital_count + 1);
  digital->ReserveRows(digital_count + 1);
  int row = 0;
  for (int i = 0; i < count; ++i) {
    const CChannelRecord* ch = channels.GetAt(i);
    // The row number rises only when a channel is written, so skipped entries leave no gap: the
    // order digital, analog, digital gives rows 1 and 2 here and row 1 on the analog sheet.
    if (ch != nullptr && ch->IsDigital()) WriteDigitalRow(digital, ++row, *ch, refs);
  }
  row = 0;
  for (int i = 0; i < count; ++i) {
    const CChannelRecord* ch = channels.GetAt(i);
    if (ch != nullptr && !ch->IsDigital())
      WriteAnalogRow(analog, ++row, *ch, nameAnalogScanLists ? &refs.scanLists : nullptr);
  }
}

}  // namespace

// The result is true even without channels, which gives sheets holding headers only; the contacts
// workbook refuses an empty list instead.
bool FillChannelsWorkbook(CCodeplug& codeplug, XlsWorkbook* workbook) {
  FillChannels(codeplug, workbook, false);
  return true;
}

// Differs from FillChannelsWorkbook only in column 5 of the analog sheet.
bool FillChannelsWorkbookNamingAnalogScanLists(CCodeplug& codeplug, XlsWorkbook* workbook) {
  FillChannels(codeplug, workbook, true);
  return true;
}

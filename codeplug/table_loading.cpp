// Decoding of the six tables of a loaded image into the record lists.
#include "codeplug/codeplug.h"

namespace {

// True when the named record's first name unit has a zero low byte: the end of its table.
template <class Record>
bool HasEmptyName(const Record& r) {
  char name[17];
  return ExtractRecordName(r, name)[0] == '\0';
}

// Appends records from slot 0 up to the first end mark or max slots, whichever comes first.
template <class Record, class Position, class EndTest>
void LoadTable(CRecordList<Record>& list, int max, Position position, EndTest isEnd) {
  for (int i = 0; i < max; ++i) {
    auto* record = new Record();
    record->CopyFrom(position(i));
    if (isEnd(*record)) {
      delete record;
      return;
    }
    list.Append(record);
  }
}

}  // namespace

bool CCodeplug::LoadTables() {
  if (!IsLoaded()) return false;
  DeleteAllRecords();

  LoadTable(
      m_contacts, kMaxContacts, [this](int i) { return ContactPosition(i); },
      [](const CContactRecord& r) { return r.IsEndMarker(); });
  LoadTable(
      m_channels, kMaxChannels, [this](int i) { return ChannelPosition(i); },
      [](const CChannelRecord& r) { return r.IsEndMarker(); });
  LoadTable(
      m_emergencySystems, kMaxEmergencySystems,
      [this](int i) { return EmergencySystemPosition(i); }, HasEmptyName<CEmergencySystemRecord>);
  LoadTable(
      m_named64s, kMaxNamed64, [this](int i) { return Named64Position(i); },
      HasEmptyName<CNamed64Record>);
  LoadTable(
      m_groupLists, kMaxGroupLists, [this](int i) { return GroupListPosition(i); },
      HasEmptyName<CGroupListRecord>);
  LoadTable(
      m_scanLists, kMaxScanLists, [this](int i) { return ScanListPosition(i); },
      HasEmptyName<CScanListRecord>);
  return true;
}

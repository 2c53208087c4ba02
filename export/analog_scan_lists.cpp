/*
 * Counts the analog channels whose 1-based scan list index falls within the codeplug's scan lists:
 * with 3 lists, index 3 counts while 0 and 4 do not.
 */
#include "export/analog_scan_lists.h"

#include "codeplug/codeplug.h"

int AnalogChannelsWithScanList(CCodeplug& codeplug) {
  CRecordList<CChannelRecord>& channels = codeplug.Channels();
  const int scanLists = codeplug.ScanLists().GetCount();
  int count = 0;
  for (int i = 0; i < channels.GetCount(); ++i) {
    const CChannelRecord* ch = channels.GetAt(i);
    if (ch == nullptr || ch->IsDigital()) continue;
    const int index = ch->GetScanListIndex();
    if (index > 0 && index <= scanLists) ++count;
  }
  return count;
}

// libFuzzer target: arbitrary bytes as an RDT file through LoadImage and LoadTables, then every
// getter of every decoded record. One codeplug object lives across inputs, as in the window, so
// replacing the lists and keeping them after a rejected file are exercised too.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "codeplug/codeplug.h"

namespace {

volatile unsigned long g_sink;  // keeps the reads from being optimised away

void Sink(unsigned long v) { g_sink = g_sink + v; }

void SinkText(const char* text) {
  for (const char* p = text; *p != '\0'; ++p) Sink(static_cast<unsigned char>(*p));
}

// A name's UTF-16 text must be at most 16 units of well-formed UTF-16: no lone surrogate.
void SinkWideText(const char16_t* text) {
  std::size_t n = 0;
  for (const char16_t* p = text; *p != 0; ++p, ++n) {
    const bool high = *p >= 0xD800 && *p <= 0xDBFF;
    const bool low = *p >= 0xDC00 && *p <= 0xDFFF;
    if (low) std::abort();
    if (high && !(p[1] >= 0xDC00 && p[1] <= 0xDFFF)) std::abort();
    if (high) ++p, ++n;
    Sink(*p);
  }
  if (n > 16) std::abort();
}

// The reason of a load must fit the input: none exactly when it loaded, too short exactly for
// inputs shorter than an image (with their size), a bad signature otherwise.
void CheckLoadReason(const CCodeplug& plug, bool loaded, std::size_t size) {
  const LoadFailure& failure = plug.LastLoadFailure();
  if (loaded != (failure.error == LoadError::kNone)) std::abort();
  const bool short_input = size < CCodeplug::kImageSize;
  if (short_input != (failure.error == LoadError::kTooShort)) std::abort();
  if (short_input && failure.size != size) std::abort();
  if (!loaded && !short_input && failure.error != LoadError::kBadSignature) std::abort();
}

void ReadContact(CContactRecord& r) {
  char name[17];
  char16_t wide[17];
  SinkText(r.GetName(name));
  SinkWideText(r.GetWName(wide));
  Sink(r.GetCallId() + r.GetTypeByte() + r.IsEndMarker());
}

void ReadTone(int code) {
  char text[6] = "";
  if (code != 0xFFFF) SinkText(CChannelRecord::FormatTone(text, static_cast<unsigned>(code)));
}

// Every getter, and the cross-references a digital channel makes, as the exporter follows them.
void ReadChannel(CCodeplug& plug, CChannelRecord& r) {
  char name[17];
  char16_t wide[17];
  SinkText(r.GetName(name));
  SinkWideText(r.GetWName(wide));
  Sink(r.IsEndMarker() + r.IsDigital());
  Sink(static_cast<unsigned long>(r.GetRxFrequency() * 100000.0));
  Sink(static_cast<unsigned long>(r.GetTxFrequency() * 100000.0));
  ReadTone(r.GetRxTone());
  ReadTone(r.GetTxTone());
  Sink(r.IsWideBand() + r.IsAutoScanStart() + r.IsTightSquelch() + r.IsLoneWorker() +
       r.IsTalkAround() + r.IsRxOnly() + r.GetTimeSlot() + r.GetColorCode() +
       r.IsPrivateCallConfirmed() + r.IsDataCallConfirmed() + r.GetRxRefFrequency() +
       r.IsEmergencyAlarmAck() + r.GetTxRefFrequency() + r.IsReverseBurst() +
       r.GetTailRevertOption() + r.IsVox() + r.IsHighPower() + r.GetAdmitCriteria() +
       r.GetTimeoutIndex() + r.GetRekeyTime());
  if (CContactRecord* c = plug.Contacts().GetAt(r.GetContactIndex() - 1)) ReadContact(*c);
  if (CScanListRecord* s = plug.ScanLists().GetAt(r.GetScanListIndex() - 1)) {
    SinkText(ExtractRecordName(*s, name));
  }
  if (CGroupListRecord* g = plug.GroupLists().GetAt(r.GetGroupListIndex() - 1)) {
    SinkText(ExtractRecordName(*g, name));
  }
  if (CEmergencySystemRecord* e = plug.EmergencySystems().GetAt(r.GetEmergencySystemIndex() - 1)) {
    SinkText(ExtractRecordName(*e, name));
  }
}

template <class Record>
void ReadNames(CRecordList<Record>& list) {
  char name[17];
  char16_t wide[17];
  for (int i = 0; i < list.GetCount(); ++i) {
    SinkText(ExtractRecordName(*list.GetAt(i), name));
    SinkWideText(ExtractRecordWName(*list.GetAt(i), wide));
  }
}

// A member reference resolved as the lists workbook does: the record, or none past the list.
template <class Record>
void ReadMember(CRecordList<Record>& list, int index) {
  if (index == 0) return;
  char16_t wide[17];
  if (Record* r = list.GetAt(index - 1)) SinkWideText(r->GetWName(wide));
}

// The members of every zone, scan list and group list.
void ReadMembers(CCodeplug& plug) {
  for (int i = 0; i < plug.Named64s().GetCount(); ++i) {
    const CNamed64Record& zone = *plug.Named64s().GetAt(i);
    for (int slot = 0; slot < CNamed64Record::kChannelSlots; ++slot)
      ReadMember(plug.Channels(), zone.GetChannelIndex(slot));
  }
  for (int i = 0; i < plug.ScanLists().GetCount(); ++i) {
    const CScanListRecord& list = *plug.ScanLists().GetAt(i);
    for (int setting :
         {list.GetPriorityChannel1(), list.GetPriorityChannel2(), list.GetTxDesignatedChannel()})
      if (setting != CScanListRecord::kNoChannel) ReadMember(plug.Channels(), setting);
    for (int slot = 0; slot < CScanListRecord::kChannelSlots; ++slot)
      ReadMember(plug.Channels(), list.GetChannelIndex(slot));
  }
  for (int i = 0; i < plug.GroupLists().GetCount(); ++i) {
    const CGroupListRecord& list = *plug.GroupLists().GetAt(i);
    for (int slot = 0; slot < CGroupListRecord::kContactSlots; ++slot)
      ReadMember(plug.Contacts(), list.GetContactIndex(slot));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CCodeplug* plug = new CCodeplug();
  static bool cleanup = (std::atexit([] { delete plug; }), true);
  (void)cleanup;

  bool loaded = plug->LoadImage({data, size});
  if (loaded != plug->IsLoaded()) std::abort();
  CheckLoadReason(*plug, loaded, size);
  if (plug->LoadTables() != loaded) std::abort();
  char name[17];
  char16_t wide[17];
  if (loaded) SinkText(plug->GetRadioName(name));
  if (loaded) SinkWideText(plug->GetRadioWName(wide));
  Sink(plug->GetRadioId());
  for (int i = 0; i < plug->GetContactCount(); ++i) ReadContact(*plug->Contacts().GetAt(i));
  for (int i = 0; i < plug->GetChannelCount(); ++i) ReadChannel(*plug, *plug->Channels().GetAt(i));
  ReadNames(plug->EmergencySystems());
  ReadNames(plug->Named64s());
  ReadNames(plug->GroupLists());
  ReadNames(plug->ScanLists());
  ReadMembers(*plug);
  return 0;
}

// The JSON dump of a codeplug. Every value that the workbooks also write is the same text here
// (or the same number, for the digital time-out); only the JSON form is chosen here.
#include "cli/codeplug_json.h"

#include <nlohmann/json.hpp>

#include "base/utf8.h"
#include "codeplug/codeplug.h"
#include "codeplug/record_name.h"
#include "codeplug/wide_name.h"
#include "export/messages.h"
#include "export/number_text.h"
#include "export/vocabulary.h"

namespace {

namespace v = vocabulary;
using Json = nlohmann::ordered_json;

std::string Utf8Of(const char16_t* text) { return Utf16ToUtf8Text(text); }

// The wide name is built in a local buffer and returned as an owning UTF-8 string, so nothing
// refers to the buffer afterwards.
template <class Record>
std::string NameOf(const Record& r) {
  char16_t name[codeplug::kNameTextSize];
  return Utf8Of(WideNameOf(r, name));
}

// {"index": k, "name": the name of record k - 1, or null when the list has no such record}.
template <class Record>
Json Reference(CRecordList<Record>& list, int index) {
  // References are 1-based and 0 means none: index 3 reads GetAt(2), while 0 gives index 0 with a
  // null name without touching the list.
  const Record* record = index > 0 ? list.GetAt(index - 1) : nullptr;
  // A braced list of pairs that each start with a string becomes a JSON object. The index is kept
  // even when no record is found, so an unresolved reference still shows its number.
  return Json{{"index", index}, {"name", record ? Json(NameOf(*record)) : Json(nullptr)}};
}

// A member slot: null when empty, else the reference.
template <class Record>
Json Member(CRecordList<Record>& list, int index) {
  // An empty slot is a bare null here, unlike in Reference, where index 0 still gives an object.
  return index == 0 ? Json(nullptr) : Reference(list, index);
}

// The call type and the receive tone are both decoded from the same type byte.
Json ContactJson(const CContactRecord& c) {
  return Json{{"name", NameOf(c)},
              {"id", c.GetCallId()},
              {"call_type", v::CallTypeText(c.GetTypeByte())},
              {"receive_tone", v::ReceiveToneText(c.GetTypeByte())}};
}

// Copies the characters into an owning string, so the caller can reuse its buffer for the next
// field. The pointer must not be null.
std::string Text(const char* text) { return text; }

// The settings both sheets write in the same words.
void CommonFields(Json& j, const CChannelRecord& ch) {
  // The JSON type keeps insertion order, so these five keys appear wherever the caller places its
  // call to CommonFields.
  j["auto_scan_start"] = v::FlagText(ch.IsAutoScanStart());
  j["rx_only"] = v::FlagText(ch.IsRxOnly());
  j["talk_around"] = v::FlagText(ch.IsTalkAround());
  j["lone_worker"] = v::FlagText(ch.IsLoneWorker());
  j["vox"] = v::FlagText(ch.IsVox());
}

// Adds the digital sheet's fields to j, which already holds the channel's index, mode, row number
// and name. The order of the assignments is the order of the keys in the dump.
void DigitalFields(Json& j, const CChannelRecord& ch, CCodeplug& plug) {
  // One buffer serves all the formatted fields in turn; each result is copied by Text before the
  // next call overwrites it.
  char text[kCellTextSize];
  j["digital_id"] = v::kDigitalId;
  j["color_code"] = Text(FormatDecimal(text, ch.GetColorCode()));
  j["time_slot"] = Text(FormatSlot(text, ch.GetTimeSlot()));
  j["scan_list"] = Reference(plug.ScanLists(), ch.GetScanListIndex());
  CommonFields(j, ch);
  j["rx_frequency"] = Text(FormatMhz(text, ch.GetRxFrequency()));
  j["rx_ref_frequency"] = v::RefFrequencyText(ch.GetRxRefFrequency());
  j["group_list"] = Reference(plug.GroupLists(), ch.GetGroupListIndex());
  // A fixed word, as is emergency_call_indication below: no field of the record is read for
  // either.
  j["emergency_alarm_indication"] = v::kOff;
  j["emergency_alarm_ack"] = v::FlagText(ch.IsEmergencyAlarmAck());
  j["emergency_call_indication"] = v::kOff;
  j["tx_frequency"] = Text(FormatMhz(text, ch.GetTxFrequency()));
  j["tx_ref_frequency"] = v::RefFrequencyText(ch.GetTxRefFrequency());
  j["contact"] = Reference(plug.Contacts(), ch.GetContactIndex());
  j["emergency_system"] = Reference(plug.EmergencySystems(), ch.GetEmergencySystemIndex());
  j["power_level"] = v::PowerText(ch.IsHighPower());
  j["tx_admit"] = v::DigitalAdmitText(ch.GetAdmitCriteria());
  // A number of seconds, as the digital sheet's number cell; "Infinite" for step 0.
  const int step = ch.GetTimeoutIndex();
  // Both arms are wrapped in Json because a word and a number have no common type. Readers of the
  // dump must therefore accept either a string or a number under this key.
  j["tx_timeout"] = step == 0 ? Json(v::kInfinite) : Json(TimeoutSeconds(step));
  j["tot_rekey_time"] = Text(FormatDecimal(text, ch.GetRekeyTime()));
  j["tot_pre_alert_time"] = v::kPreAlertTime;
  j["private_call_confirmed"] = v::FlagText(ch.IsPrivateCallConfirmed());
  j["data_call_confirmed"] = v::FlagText(ch.IsDataCallConfirmed());
}

// Adds the analog sheet's fields, again in output order. References, frequencies and flags are
// built as in DigitalFields, but squelch, band and tones appear only here.
void AnalogFields(Json& j, const CChannelRecord& ch, CCodeplug& plug) {
  char text[kCellTextSize];
  const auto rxTone = static_cast<unsigned>(ch.GetRxTone());
  const auto txTone = static_cast<unsigned>(ch.GetTxTone());
  j["squelch_level"] = ch.IsTightSquelch() != 0 ? v::kTight : v::kNormal;
  j["channel_band"] = ch.IsWideBand() != 0 ? v::kWideBand : v::kNarrowBand;
  j["personality_list"] = v::kPersonality;
  j["scan_list"] = Reference(plug.ScanLists(), ch.GetScanListIndex());
  CommonFields(j, ch);
  j["scrambler"] = v::kOff;
  j["emp_de_emp"] = v::kOff;
  j["rx_frequency"] = Text(FormatMhz(text, ch.GetRxFrequency()));
  // 0xFFFF marks a channel without a tone. It is tested first, so ToneTypeText is called only for
  // real tone values.
  j["rx_tone_type"] = rxTone == 0xFFFF ? v::kNoTone : v::ToneTypeText(rxTone);
  j["rx_tone"] = Text(v::ToneValueText(rxTone, text));
  j["rx_ref_frequency"] = v::RefFrequencyText(ch.GetRxRefFrequency());
  j["rx_squelch_mode"] = v::kRxSquelchMode;
  j["monitor_squelch_mode"] = v::kMonitorSquelchMode;
  j["channel_switch_squelch_mode"] = v::kSwitchSquelchMode;
  j["tx_frequency"] = Text(FormatMhz(text, ch.GetTxFrequency()));
  // The same test as for the receive tone, but the word for no tone is a separate constant on the
  // transmit side.
  j["tx_tone_type"] = txTone == 0xFFFF ? v::kNoTxToneType : v::ToneTypeText(txTone);
  j["tx_tone"] = Text(v::ToneValueText(txTone, text));
  j["tx_ref_frequency"] = v::RefFrequencyText(ch.GetTxRefFrequency());
  j["power_level"] = v::PowerText(ch.IsHighPower());
  j["tx_admit"] = v::AnalogAdmitText(ch.GetAdmitCriteria());
  j["reverse_burst"] = v::FlagText(ch.IsReverseBurst());
  // Text for every step, where the digital fields give a number of seconds.
  j["tx_timeout"] = Text(FormatTimeout(text, ch.GetTimeoutIndex()));
  j["tot_rekey_time"] = Text(FormatDecimal(text, ch.GetRekeyTime()));
  j["tot_pre_alert_time"] = v::kPreAlertTime;
  j["ctcss_tail_revert_option"] = Text(FormatDecimal(text, ch.GetTailRevertOption()));
}

// Every channel in table order: its 1-based position (what references use), its mode, its row
// number on its sheet ("no") and the fields of its sheet.
Json ChannelsJson(CCodeplug& plug) {
  Json channels = Json::array();
  CRecordList<CChannelRecord>& list = plug.Channels();
  // Each mode counts its own rows. For an analog, a digital and another analog channel, index runs
  // 1, 2, 3 while "no" runs "1", "1", "2".
  int rows[2] = {0, 0};  // analog, digital
  for (int i = 0; i < list.GetCount(); ++i) {
    const CChannelRecord* ch = list.GetAt(i);
    // A null record is left out and takes no row number, but the index of later channels still
    // counts it, so references keep matching.
    if (ch == nullptr) continue;
    const bool digital = ch->IsDigital();
    Json j{{"index", i + 1},
           {"mode", digital ? "digital" : "analog"},
           {"no", std::to_string(++rows[digital ? 1 : 0])},
           {"name", NameOf(*ch)}};
    if (digital)
      DigitalFields(j, *ch, plug);
    else
      AnalogFields(j, *ch, plug);
    channels.push_back(std::move(j));
  }
  return channels;
}

// A scan list setting: the word of a special value, else the channel reference.
Json ScanSetting(CRecordList<CChannelRecord>& channels, int value, const char* noChannel) {
  // The special values are tested before the lookup because they are not channel positions. The
  // caller supplies the word for no channel, since its meaning depends on the setting.
  if (value == CScanListRecord::kNoChannel) return noChannel;
  if (value == CScanListRecord::kSelectedChannel) return v::kSelectedChannel;
  return Reference(channels, value);
}

// Makes one object per record, with the name first and then whatever fill adds. An empty list
// gives an empty array, and null records are skipped.
template <class Record, class Fill>
Json TableJson(CRecordList<Record>& list, Fill fill) {
  Json out = Json::array();
  for (int i = 0; i < list.GetCount(); ++i) {
    const Record* r = list.GetAt(i);
    if (r == nullptr) continue;
    Json j{{"name", NameOf(*r)}};
    fill(j, *r);
    out.push_back(std::move(j));
  }
  return out;
}

// slots members read by get, each null when empty.
template <class Record, class Get>
Json Members(CRecordList<Record>& list, int slots, Get get) {
  // The array has exactly slots elements, so a member's position is its slot: indexes 5, 0, 2 give
  // a reference, null and a reference.
  Json out = Json::array();
  for (int slot = 0; slot < slots; ++slot) out.push_back(Member(list, get(slot)));
  return out;
}

}  // namespace

// Assembles the whole dump in key order: file, radio, contacts, channels, then the tables that
// refer to them. References are resolved against the lists in plug rather than the JSON built so
// far, so the order matters only to the output.
std::string CodeplugJson(CCodeplug& plug, const std::string& file) {
  Json contacts = Json::array();
  for (int i = 0; i < plug.Contacts().GetCount(); ++i)
    if (const CContactRecord* c = plug.Contacts().GetAt(i)) contacts.push_back(ContactJson(*c));
  CRecordList<CChannelRecord>& channels = plug.Channels();

  Json j;
  j["file"] = file;
  j["radio"] = Json{{"name", RadioNameText(plug)}, {"id", plug.GetRadioId()}};
  j["contacts"] = std::move(contacts);
  j["channels"] = ChannelsJson(plug);
  // The lambdas capture by reference, which is sound because TableJson calls them before it
  // returns.
  j["zones"] = TableJson(plug.Named64s(), [&](Json& z, const CNamed64Record& r) {
    z["channels"] = Members(channels, CNamed64Record::kChannelSlots,
                            [&](int s) { return r.GetChannelIndex(s); });
  });
  j["scan_lists"] = TableJson(plug.ScanLists(), [&](Json& s, const CScanListRecord& r) {
    s["priority_channel_1"] = ScanSetting(channels, r.GetPriorityChannel1(), v::kNoPriorityChannel);
    s["priority_channel_2"] = ScanSetting(channels, r.GetPriorityChannel2(), v::kNoPriorityChannel);
    // Shares ScanSetting with the priority channels, but here the no-channel value is written as
    // kLastActiveChannel.
    s["tx_designated_channel"] =
        ScanSetting(channels, r.GetTxDesignatedChannel(), v::kLastActiveChannel);
    s["channels"] = Members(channels, CScanListRecord::kChannelSlots,
                            [&](int slot) { return r.GetChannelIndex(slot); });
  });
  j["group_lists"] = TableJson(plug.GroupLists(), [&](Json& g, const CGroupListRecord& r) {
    g["contacts"] = Members(plug.Contacts(), CGroupListRecord::kContactSlots,
                            [&](int slot) { return r.GetContactIndex(slot); });
  });
  // The empty fill leaves each emergency system with its name only.
  j["emergency_systems"] =
      TableJson(plug.EmergencySystems(), [](Json&, const CEmergencySystemRecord&) {});
  // Names are well-formed UTF-16, so the text is valid UTF-8; replace guards the file name.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

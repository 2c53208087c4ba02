// A record's name as its true UTF-16 text, the same call for every kind of record: contacts and
// channels read theirs with GetWName, the named records with ExtractRecordWName.
#pragma once

#include <cstddef>

#include "codeplug/channel_record.h"
#include "codeplug/contact_record.h"
#include "codeplug/named_records.h"

// Writes the name into out (codeplug::kNameTextSize units); returns out.
inline char16_t* WideNameOf(const CContactRecord& r, char16_t* out) { return r.GetWName(out); }
inline char16_t* WideNameOf(const CChannelRecord& r, char16_t* out) { return r.GetWName(out); }
template <std::size_t Size>
char16_t* WideNameOf(const CNamedRecord<Size>& r, char16_t* out) {
  return ExtractRecordWName(r, out);
}

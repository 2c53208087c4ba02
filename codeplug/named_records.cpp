#include "codeplug/named_records.h"

#include <cstring>

#include "codeplug/record_name.h"

// Each of the four records starts with a 32-byte name (16 UTF-16LE units); the rest is kept
// verbatim and not read.

// Name zeroed; bytes 32-39 left as they are until the copy.
CEmergencySystemRecord::CEmergencySystemRecord() { std::memset(m_data, 0, codeplug::kNameBytes); }
CEmergencySystemRecord::~CEmergencySystemRecord() {}
void CEmergencySystemRecord::CopyFrom(const std::uint8_t* src) { std::memcpy(m_data, src, kSize); }

// Nothing is set until the copy.
CGroupListRecord::CGroupListRecord() {}
CGroupListRecord::~CGroupListRecord() {}
void CGroupListRecord::CopyFrom(const std::uint8_t* src) { std::memcpy(m_data, src, kSize); }

CNamed64Record::CNamed64Record() { std::memset(m_data, 0, kSize); }
CNamed64Record::~CNamed64Record() {}
void CNamed64Record::CopyFrom(const std::uint8_t* src) { std::memcpy(m_data, src, kSize); }

// Name and bytes 42-103 zeroed; bytes 32-41 left as they are until the copy.
CScanListRecord::CScanListRecord() {
  std::memset(m_data, 0, codeplug::kNameBytes);
  std::memset(m_data + 42, 0, kSize - 42);
}
CScanListRecord::~CScanListRecord() {}
void CScanListRecord::CopyFrom(const std::uint8_t* src) { std::memcpy(m_data, src, kSize); }

char* ExtractRecordName(const CEmergencySystemRecord& r, char* out) {
  return codeplug::ExtractName(r.Data(), out);
}
char* ExtractRecordName(const CGroupListRecord& r, char* out) {
  return codeplug::ExtractName(r.Data(), out);
}
char* ExtractRecordName(const CNamed64Record& r, char* out) {
  return codeplug::ExtractName(r.Data(), out);
}
char* ExtractRecordName(const CScanListRecord& r, char* out) {
  return codeplug::ExtractName(r.Data(), out);
}

char16_t* ExtractRecordWName(const CEmergencySystemRecord& r, char16_t* out) {
  return codeplug::ExtractWideName(r.Data(), out);
}
char16_t* ExtractRecordWName(const CGroupListRecord& r, char16_t* out) {
  return codeplug::ExtractWideName(r.Data(), out);
}
char16_t* ExtractRecordWName(const CNamed64Record& r, char16_t* out) {
  return codeplug::ExtractWideName(r.Data(), out);
}
char16_t* ExtractRecordWName(const CScanListRecord& r, char16_t* out) {
  return codeplug::ExtractWideName(r.Data(), out);
}

/*
 * Keeps one raw copy of the image and answers from it on request, while the record counts come
 * from the six decoded lists. LoadImage checks the size, then the signature, and only then marks
 * the image loaded; the radio getters test that mark first. The position methods do not test it
 * and only compute addresses, so their callers must check IsLoaded and the index.
 */
#include "codeplug/codeplug.h"

#include <cstring>

#include "codeplug/byte_order.h"
#include "codeplug/record_name.h"
#include "codeplug/signature.h"

CCodeplug::CCodeplug() : m_nLoaded(0) {}

CCodeplug::~CCodeplug() { DeleteAllRecords(); }

// The lists free only their nodes when destroyed, so the records have to be deleted here, before
// the list members go.
void CCodeplug::DeleteAllRecords() {
  m_contacts.DeleteAll();
  m_emergencySystems.DeleteAll();
  m_named64s.DeleteAll();
  m_scanLists.DeleteAll();
  m_channels.DeleteAll();
  m_groupLists.DeleteAll();
}

bool CCodeplug::LoadImage(std::span<const std::uint8_t> bytes) {
  return LoadImage(bytes, bytes.size());
}

bool CCodeplug::LoadImage(std::span<const std::uint8_t> bytes, std::uint64_t file_size) {
  // Cleared before any check, so each early return leaves the image marked as not loaded.
  m_nLoaded = 0;
  m_loadFailure = {};
  if (file_size < kImageSize || bytes.size() < kImageSize) {
    m_loadFailure.error = LoadError::kTooShort;
    // Reports the size that fell short: a large file_size with only 1000 bytes given yields 1000.
    m_loadFailure.size = file_size < kImageSize ? file_size : bytes.size();
    return false;
  }
  // The signature check is passed no length, so it must come after the size test.
  if (!HasCodeplugSignature(bytes.data())) {
    m_loadFailure.error = LoadError::kBadSignature;
    return false;
  }
  // LoadFile reads straight into the image.
  if (bytes.data() != m_image) std::memcpy(m_image, bytes.data(), kImageSize);
  m_nLoaded = 1;
  return true;
}

bool CCodeplug::IsLoaded() const { return m_nLoaded == 1; }

char* CCodeplug::GetRadioName(char* out) const {
  if (!IsLoaded()) return nullptr;
  return codeplug::ExtractName(m_image + kRadioNameOffset, out);
}

char16_t* CCodeplug::GetRadioWName(char16_t* out) const {
  if (!IsLoaded()) return nullptr;
  return codeplug::ExtractWideName(m_image + kRadioNameOffset, out);
}

std::uint32_t CCodeplug::GetRadioId() const {
  if (!IsLoaded()) return 0;
  return codeplug::get_u24_le(m_image + kRadioIdOffset);
}

int CCodeplug::GetContactCount() const { return m_contacts.GetCount(); }

int CCodeplug::GetChannelCount() const { return m_channels.GetCount(); }

const std::uint8_t* CCodeplug::ContactPosition(int i) const {
  // Contact 2 starts at 0x61A5 + 2 * 36 = 0x61ED; contact 999 ends at 0xEE45, where the group
  // lists begin.
  return m_image + kContactTableOffset + static_cast<std::size_t>(i) * CContactRecord::kSize;
}

const std::uint8_t* CCodeplug::ChannelPosition(int i) const {
  return m_image + kChannelTableOffset + static_cast<std::size_t>(i) * CChannelRecord::kSize;
}

const std::uint8_t* CCodeplug::EmergencySystemPosition(int i) const {
  return m_image + kEmergencySystemTableOffset +
         static_cast<std::size_t>(i) * CEmergencySystemRecord::kSize;
}

const std::uint8_t* CCodeplug::GroupListPosition(int i) const {
  return m_image + kGroupListTableOffset + static_cast<std::size_t>(i) * CGroupListRecord::kSize;
}

const std::uint8_t* CCodeplug::Named64Position(int i) const {
  return m_image + kNamed64TableOffset + static_cast<std::size_t>(i) * CNamed64Record::kSize;
}

const std::uint8_t* CCodeplug::ScanListPosition(int i) const {
  return m_image + kScanListTableOffset + static_cast<std::size_t>(i) * CScanListRecord::kSize;
}

// The codeplug: the first 262709 bytes of an RDT file, its checks, the positions of its tables,
// and the six record lists decoded from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "codeplug/channel_record.h"
#include "codeplug/contact_record.h"
#include "codeplug/load_failure.h"
#include "codeplug/named_records.h"
#include "codeplug/record_list.h"

class CCodeplug {
 public:
  // Only the first kImageSize bytes of a longer file are read.
  static constexpr std::size_t kImageSize = 262709;

  static constexpr std::size_t kRadioIdOffset = 0x22A9;
  static constexpr std::size_t kRadioNameOffset = 0x22D5;
  static constexpr std::size_t kEmergencySystemTableOffset = 0x5CA5;
  static constexpr std::size_t kContactTableOffset = 0x61A5;
  static constexpr std::size_t kGroupListTableOffset = 0xEE45;
  static constexpr std::size_t kNamed64TableOffset = 0x14C05;
  static constexpr std::size_t kScanListTableOffset = 0x18A85;
  static constexpr std::size_t kChannelTableOffset = 0x1F025;

  static constexpr int kMaxEmergencySystems = 32;
  static constexpr int kMaxContacts = 1000;
  static constexpr int kMaxChannels = 1000;
  static constexpr int kMaxGroupLists = 250;
  static constexpr int kMaxNamed64 = 250;
  static constexpr int kMaxScanLists = 250;

  CCodeplug();
  virtual ~CCodeplug();
  CCodeplug(const CCodeplug&) = delete;
  CCodeplug& operator=(const CCodeplug&) = delete;
  CCodeplug(CCodeplug&&) = delete;
  CCodeplug& operator=(CCodeplug&&) = delete;

  // Takes the first kImageSize bytes of a codeplug file's bytes (the whole file or at least its
  // first kImageSize bytes with file_size its true size) and checks the 16-byte signature; false
  // with the reason in LastLoadFailure, and then nothing is loaded.
  bool LoadImage(std::span<const std::uint8_t> bytes);
  bool LoadImage(std::span<const std::uint8_t> bytes, std::uint64_t file_size);
  // Reads the first kImageSize bytes of a regular file, then as LoadImage.
  bool LoadFile(const char* path);
  // Why the last LoadFile or LoadImage failed; kNone after a success.
  const LoadFailure& LastLoadFailure() const { return m_loadFailure; }
  // Decodes the six tables of a loaded image, replacing every list; false when not loaded.
  bool LoadTables();
  bool IsLoaded() const;
  // The radio name as 8-bit text into out (at least 17 bytes); null when not loaded.
  char* GetRadioName(char* out) const;
  // The radio name's true UTF-16 text into out (at least 17 units); null when not loaded.
  char16_t* GetRadioWName(char16_t* out) const;
  // The 24-bit radio ID; 0 when not loaded.
  std::uint32_t GetRadioId() const;
  int GetContactCount() const;
  int GetChannelCount() const;

  // Read-only position of record i of each table in the image; i is not checked.
  const std::uint8_t* ContactPosition(int i) const;
  const std::uint8_t* ChannelPosition(int i) const;
  const std::uint8_t* EmergencySystemPosition(int i) const;
  const std::uint8_t* GroupListPosition(int i) const;
  const std::uint8_t* Named64Position(int i) const;
  const std::uint8_t* ScanListPosition(int i) const;

  CRecordList<CContactRecord>& Contacts() { return m_contacts; }
  CRecordList<CChannelRecord>& Channels() { return m_channels; }
  CRecordList<CEmergencySystemRecord>& EmergencySystems() { return m_emergencySystems; }
  CRecordList<CNamed64Record>& Named64s() { return m_named64s; }
  CRecordList<CScanListRecord>& ScanLists() { return m_scanLists; }
  CRecordList<CGroupListRecord>& GroupLists() { return m_groupLists; }

 private:
  // Frees every decoded record of the six lists.
  void DeleteAllRecords();

  std::uint8_t m_image[kImageSize];
  std::int32_t m_nLoaded;
  CRecordList<CContactRecord> m_contacts;
  CRecordList<CEmergencySystemRecord> m_emergencySystems;
  CRecordList<CNamed64Record> m_named64s;
  CRecordList<CScanListRecord> m_scanLists;
  CRecordList<CChannelRecord> m_channels;
  CRecordList<CGroupListRecord> m_groupLists;
  LoadFailure m_loadFailure;
};

// The codeplug: the first 262709 bytes of an RDT file, its checks, the positions of its tables,
// and the six record lists decoded from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "codeplug/channel_record.h"
#include "codeplug/contact_record.h"
#include "codeplug/named_records.h"
#include "codeplug/record_list.h"
#include "os/file_error.h"
#include "os/output_file.h"

class CCodeplug {
 public:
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

  // Reads the first kImageSize bytes of a regular file and checks the 16-byte signature.
  bool LoadFile(const char* path);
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

  bool ExportContacts(const char* path);
  bool ExportChannels(const char* path);
  // Whether the exports may replace an existing file (kReplace unless set; the command line
  // passes kNoReplace without --force, so that a file appearing meanwhile is never replaced).
  void SetExportReplaceRule(ReplaceRule rule) { m_exportRule = rule; }
  // The "Workbook" streams those exports would store, built in memory without a file; false
  // when there is nothing to build (no contacts) or the stream cannot be described.
  bool BuildContactsStream(std::vector<std::uint8_t>* out);
  bool BuildChannelsStream(std::vector<std::uint8_t>* out);
  // Why the last export could not write its workbook; kNone after a success, and when there was
  // nothing to write or the failure was not the file's.
  const FileFailure& LastExportFailure() const { return m_exportFailure; }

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
  FileFailure m_exportFailure;
  ReplaceRule m_exportRule = ReplaceRule::kReplace;
};

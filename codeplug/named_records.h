// The four kinds of records of which only the name is read: emergency systems, receive group
// lists, 64-byte named records and scan lists. Each keeps its bytes verbatim.
#pragma once

#include <cstddef>
#include <cstdint>

class CEmergencySystemRecord {
 public:
  static constexpr std::size_t kSize = 40;
  CEmergencySystemRecord();
  virtual ~CEmergencySystemRecord();
  void CopyFrom(const std::uint8_t* src);
  const std::uint8_t* Data() const { return m_data; }

 private:
  std::uint8_t m_data[kSize];
};

class CGroupListRecord {
 public:
  static constexpr std::size_t kSize = 96;
  CGroupListRecord();
  virtual ~CGroupListRecord();
  void CopyFrom(const std::uint8_t* src);
  const std::uint8_t* Data() const { return m_data; }

 private:
  std::uint8_t m_data[kSize];
};

class CNamed64Record {
 public:
  static constexpr std::size_t kSize = 64;
  CNamed64Record();
  virtual ~CNamed64Record();
  void CopyFrom(const std::uint8_t* src);
  const std::uint8_t* Data() const { return m_data; }

 private:
  std::uint8_t m_data[kSize];
};

class CScanListRecord {
 public:
  static constexpr std::size_t kSize = 104;
  CScanListRecord();
  virtual ~CScanListRecord();
  void CopyFrom(const std::uint8_t* src);
  const std::uint8_t* Data() const { return m_data; }

 private:
  std::uint8_t m_data[kSize];
};

// The record's 16-unit name as 8-bit text into out (at least 17 bytes); returns out.
char* ExtractRecordName(const CEmergencySystemRecord& r, char* out);
char* ExtractRecordName(const CGroupListRecord& r, char* out);
char* ExtractRecordName(const CNamed64Record& r, char* out);
char* ExtractRecordName(const CScanListRecord& r, char* out);

// The record's name as its true UTF-16 text into out (at least 17 units); returns out.
char16_t* ExtractRecordWName(const CEmergencySystemRecord& r, char16_t* out);
char16_t* ExtractRecordWName(const CGroupListRecord& r, char16_t* out);
char16_t* ExtractRecordWName(const CNamed64Record& r, char16_t* out);
char16_t* ExtractRecordWName(const CScanListRecord& r, char16_t* out);

// Base of every BIFF8 record: its data buffer, its sizes and its framing into the stream.
//
// In the stream a record is   type (u16) | length (u16) | length data bytes
// and data longer than kMaxRecordData continues in CONTINUE records (type 0x003C) of the same
// shape: cut every 8224 bytes, or at the record's own SplitPoints when it has any.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr std::uint32_t kMaxRecordData = 8224;
inline constexpr std::uint16_t kContinueRecordType = 0x003C;
inline constexpr std::uint32_t kRecordHeaderSize = 4;

class XlsRecord {
 public:
  explicit XlsRecord(std::uint16_t type, std::uint32_t data_size = 0);
  virtual ~XlsRecord() = default;
  XlsRecord(const XlsRecord&) = default;
  XlsRecord& operator=(const XlsRecord&) = default;
  XlsRecord(XlsRecord&&) = default;
  XlsRecord& operator=(XlsRecord&&) = default;

  // Writes the framed record at out (RecordSize() bytes free); returns the bytes written.
  // Derived records size data_ to DataSize(), encode their fields, then call this; records whose
  // data always fit one piece may instead encode every byte straight behind PutHeader.
  virtual std::uint32_t Write(std::uint8_t* out);
  // Number of data bytes; fixed records return the size their constructor stored.
  virtual std::uint32_t DataSize();
  // Bytes the record takes in the stream, headers of its CONTINUE records included.
  virtual std::uint32_t RecordSize();

  std::uint16_t Type() const { return type_; }
  const std::vector<std::uint32_t>& SplitPoints() const { return split_points_; }

 protected:
  // Resizes the data buffer to DataSize() bytes and returns its start, ready for the fields.
  std::uint8_t* PrepareData();
  // Writes the header of a one-piece record of DataSize() bytes at out; returns where its data go.
  std::uint8_t* PutHeader(std::uint8_t* out);

  std::uint16_t type_;
  std::uint32_t data_size_;
  std::vector<std::uint8_t> data_;
  std::vector<std::uint32_t> split_points_;  // ascending data offsets where a CONTINUE begins
};

// End of a substream: no data.
class XlsEofRecord : public XlsRecord {
 public:
  XlsEofRecord() : XlsRecord(0x000A, 0) {}
};

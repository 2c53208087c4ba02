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

// A record's data bytes. The fixed records of a sheet are small and numerous, so up to
// kInlineSize bytes live in the record itself; larger data go to the heap.
class XlsRecordData {
 public:
  static constexpr std::uint32_t kInlineSize = 20;

  // Makes the buffer size bytes long, all zero, and returns its start.
  std::uint8_t* Assign(std::uint32_t size);
  const std::uint8_t* data() const { return size_ <= kInlineSize ? inline_ : heap_.data(); }
  std::uint32_t size() const { return size_; }

 private:
  std::uint32_t size_ = 0;
  std::uint8_t inline_[kInlineSize] = {};
  std::vector<std::uint8_t> heap_;
};

class XlsRecord {
 public:
  explicit XlsRecord(std::uint16_t type, std::uint32_t data_size = 0);
  virtual ~XlsRecord() = default;
  XlsRecord(const XlsRecord&) = default;
  XlsRecord& operator=(const XlsRecord&) = default;
  XlsRecord(XlsRecord&&) = default;
  XlsRecord& operator=(XlsRecord&&) = default;

  // Writes the framed record at out (RecordSize() bytes free); returns the bytes written.
  // Derived records size data_ to DataSize(), encode their fields, then call this.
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

  std::uint16_t type_;
  XlsRecordData data_;
  std::uint32_t data_size_;
  std::uint32_t record_size_ = kRecordHeaderSize;
  std::vector<std::uint32_t> split_points_;  // ascending data offsets where a CONTINUE begins
};

// End of a substream: no data.
class XlsEofRecord : public XlsRecord {
 public:
  XlsEofRecord() : XlsRecord(0x000A, 0) {}
};

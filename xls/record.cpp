/*
 * Frames a record's data bytes for the stream and predicts how many bytes the framing takes. A
 * derived Write either fills data_ through PrepareData and ends in XlsRecord::Write, or encodes
 * straight behind PutHeader. RecordSize counts the same pieces that Write emits, so positions can
 * be computed before anything is written.
 */
#include "xls/record.h"

#include <cstring>

#include "base/little_endian.h"

XlsRecord::XlsRecord(std::uint16_t type, std::uint32_t data_size)
    : type_(type), data_size_(data_size) {}

std::uint8_t* XlsRecord::PrepareData() {
  // Zeroing on each call lets a derived Write skip its zero fields.
  data_.assign(DataSize(), 0);
  return data_.data();
}

std::uint8_t* XlsRecord::PutHeader(std::uint8_t* out) {
  put_u16_le(out, type_);
  // The length field has 16 bits and nothing is split here, so DataSize() must not exceed
  // kMaxRecordData.
  put_u16_le(out + 2, static_cast<std::uint16_t>(DataSize()));
  return out + kRecordHeaderSize;
}

namespace {

// One piece: type, length, bytes. Returns the position after it.
std::uint8_t* PutPiece(std::uint8_t* out, std::uint16_t type, const std::uint8_t* data,
                       std::uint32_t length) {
  put_u16_le(out, type);
  put_u16_le(out + 2, static_cast<std::uint16_t>(length));
  if (length > 0) std::memcpy(out + kRecordHeaderSize, data, length);
  return out + kRecordHeaderSize + length;
}

}  // namespace

std::uint32_t XlsRecord::Write(std::uint8_t* out) {
  const auto size = static_cast<std::uint32_t>(data_.size());
  const std::uint8_t* data = data_.data();
  std::uint8_t* p = out;
  if (split_points_.empty()) {
    std::uint32_t start = 0;
    std::uint16_t type = type_;
    // Strictly greater: 8224 bytes stay one piece, 8225 become 8224 and 1. An empty record still
    // gets its header below.
    while (size - start > kMaxRecordData) {
      p = PutPiece(p, type, data + start, kMaxRecordData);
      start += kMaxRecordData;
      type = kContinueRecordType;
    }
    p = PutPiece(p, type, data + start, size - start);
  } else {
    std::uint32_t start = 0;
    std::uint16_t type = type_;
    for (std::uint32_t split : split_points_) {
      p = PutPiece(p, type, data + start, split - start);
      start = split;
      type = kContinueRecordType;
    }
    p = PutPiece(p, type, data + start, size - start);
  }
  return static_cast<std::uint32_t>(p - out);
}

std::uint32_t XlsRecord::DataSize() { return data_size_; }

std::uint32_t XlsRecord::RecordSize() {
  const std::uint32_t data = DataSize();
  std::uint32_t pieces = 1;
  if (!split_points_.empty()) {
    pieces += static_cast<std::uint32_t>(split_points_.size());
  } else if (data > kMaxRecordData) {
    // Rounds up to match the loop in Write: 8225 bytes give 2 pieces, 8233 bytes in all.
    pieces = (data + kMaxRecordData - 1) / kMaxRecordData;
  }
  return data + kRecordHeaderSize * pieces;
}

/*
 * Encodes cell values as complete framed records, straight into a buffer the caller supplies. The
 * Put functions lay out the bytes, and the record classes after them hold one record's fields and
 * hand them to the matching function in Write. Nothing here checks the room at out, so the caller
 * must have the whole record's size available. The constructors are given the size of the data
 * alone, while the Put functions return data plus the four header bytes, so a change to a layout
 * has to touch both.
 */
#include "xls/cell_records.h"

#include <utility>

#include "xls/byte_writer.h"

namespace {

// Record header, row, column and XF index; returns the position after them.
std::uint8_t* PutCellHead(std::uint8_t* out, std::uint16_t type, std::uint16_t data_size,
                          std::uint16_t row, std::uint16_t column, std::uint16_t xf) {
  // data_size counts only what follows the four header bytes, so it includes the six bytes of row,
  // column and XF index written here.
  put_u16_le(out, type);
  put_u16_le(out + 2, data_size);
  put_u16_le(out + 4, row);
  put_u16_le(out + 6, column);
  put_u16_le(out + 8, xf);
  return out + 10;
}

}  // namespace

std::uint32_t PutBlankRecord(std::uint8_t* out, std::uint16_t row, std::uint16_t column,
                             std::uint16_t xf) {
  PutCellHead(out, kBlankRecordType, 6, row, column, xf);
  return 10;
}

std::uint32_t PutRkRecord(std::uint8_t* out, std::uint16_t row, std::uint16_t column,
                          std::uint16_t xf, std::uint32_t rk) {
  put_u32_le(PutCellHead(out, kRkRecordType, 10, row, column, xf), rk);
  return 14;
}

// MULRK has no XF index of its own: one precedes each RK value.
std::uint32_t PutMulRkRecord(std::uint8_t* out, std::uint16_t row, std::uint16_t first_column,
                             std::uint16_t xf, const std::uint32_t* rks, std::size_t count) {
  // Row, first column and last column take six bytes and each cell six more: four cells give 30,
  // and 34 is returned. The size field has 16 bits, so it holds at most 10921 cells.
  const auto data_size = static_cast<std::uint16_t>(6 + 6 * count);
  put_u16_le(out, kMulRkRecordType);
  put_u16_le(out + 2, data_size);
  put_u16_le(out + 4, row);
  put_u16_le(out + 6, first_column);
  std::uint8_t* p = out + 8;
  for (std::size_t i = 0; i < count; ++i, p += 6) {
    put_u16_le(p, xf);
    put_u32_le(p + 2, rks[i]);
  }
  // The last column is inclusive: first column 3 with four cells gives 6. A count of zero would
  // name the column before the first, so a run needs at least one cell.
  put_u16_le(p, static_cast<std::uint16_t>(first_column + count - 1));
  return kRecordHeaderSize + data_size;
}

std::uint32_t PutNumberRecord(std::uint8_t* out, std::uint16_t row, std::uint16_t column,
                              std::uint16_t xf, double value) {
  put_f64_le(PutCellHead(out, kNumberRecordType, 14, row, column, xf), value);
  return 18;
}

std::uint32_t PutLabelSstRecord(std::uint8_t* out, std::uint16_t row, std::uint16_t column,
                                std::uint16_t xf, std::uint32_t string_index) {
  put_u32_le(PutCellHead(out, kLabelSstRecordType, 10, row, column, xf), string_index);
  return 14;
}

XlsCellRecord::XlsCellRecord(std::uint16_t type, std::uint32_t data_size, std::uint16_t row,
                             std::uint16_t column)
    : XlsRecord(type, data_size), row_(row), column_(column) {}

XlsBlankRecord::XlsBlankRecord(std::uint16_t row, std::uint16_t column)
    : XlsCellRecord(kBlankRecordType, 6, row, column) {}

std::uint32_t XlsBlankRecord::Write(std::uint8_t* out) {
  return PutBlankRecord(out, row_, column_, xf_index_);
}

XlsRkRecord::XlsRkRecord(std::uint16_t row, std::uint16_t column, std::uint32_t rk)
    : XlsCellRecord(kRkRecordType, 10, row, column), rk_(rk) {}

std::uint32_t XlsRkRecord::Write(std::uint8_t* out) {
  return PutRkRecord(out, row_, column_, xf_index_, rk_);
}

// The data size starts at 0 because it depends on the number of values; DataSize works it out.
XlsMulRkRecord::XlsMulRkRecord(std::uint16_t row, std::uint16_t first_column,
                               std::vector<std::uint32_t> rks)
    : XlsCellRecord(kMulRkRecordType, 0, row, first_column), rks_(std::move(rks)) {}

std::uint32_t XlsMulRkRecord::DataSize() {
  data_size_ = static_cast<std::uint32_t>(6 + 6 * rks_.size());
  return data_size_;
}

std::uint32_t XlsMulRkRecord::Write(std::uint8_t* out) {
  // Brings data_size_ in line with the list before writing; the encoder derives the size it writes
  // from the count by the same formula.
  DataSize();
  return PutMulRkRecord(out, row_, column_, xf_index_, rks_.data(), rks_.size());
}

XlsNumberRecord::XlsNumberRecord(std::uint16_t row, std::uint16_t column, double value)
    : XlsCellRecord(kNumberRecordType, 14, row, column), value_(value) {}

std::uint32_t XlsNumberRecord::Write(std::uint8_t* out) {
  return PutNumberRecord(out, row_, column_, xf_index_, value_);
}

XlsLabelSstRecord::XlsLabelSstRecord(std::uint16_t row, std::uint16_t column,
                                     std::uint32_t string_index)
    : XlsCellRecord(kLabelSstRecordType, 10, row, column), string_index_(string_index) {}

std::uint32_t XlsLabelSstRecord::Write(std::uint8_t* out) {
  return PutLabelSstRecord(out, row_, column_, xf_index_, string_index_);
}

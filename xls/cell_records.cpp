#include "xls/cell_records.h"

#include <utility>

#include "xls/byte_writer.h"

XlsCellRecord::XlsCellRecord(std::uint16_t type, std::uint32_t data_size, std::uint16_t row,
                             std::uint16_t column)
    : XlsRecord(type, data_size), row_(row), column_(column) {}

std::uint8_t* XlsCellRecord::PutCellHeader() {
  std::uint8_t* d = PrepareData();
  put_u16_le(d, row_);
  put_u16_le(d + 2, column_);
  put_u16_le(d + 4, xf_index_);
  return d + 6;
}

XlsBlankRecord::XlsBlankRecord(std::uint16_t row, std::uint16_t column)
    : XlsCellRecord(0x0201, 6, row, column) {}

std::uint32_t XlsBlankRecord::Write(std::uint8_t* out) {
  PutCellHeader();
  return XlsRecord::Write(out);
}

XlsRkRecord::XlsRkRecord(std::uint16_t row, std::uint16_t column, std::uint32_t rk)
    : XlsCellRecord(0x027E, 10, row, column), rk_(rk) {}

std::uint32_t XlsRkRecord::Write(std::uint8_t* out) {
  put_u32_le(PutCellHeader(), rk_);
  return XlsRecord::Write(out);
}

XlsMulRkRecord::XlsMulRkRecord(std::uint16_t row, std::uint16_t first_column,
                               std::vector<std::uint32_t> rks)
    : XlsCellRecord(0x00BD, 0, row, first_column), rks_(std::move(rks)) {}

std::uint32_t XlsMulRkRecord::DataSize() {
  data_size_ = static_cast<std::uint32_t>(6 + 6 * rks_.size());
  return data_size_;
}

// MULRK has no XF index of its own: one precedes each RK value.
std::uint32_t XlsMulRkRecord::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u16_le(d, row_);
  put_u16_le(d + 2, column_);
  std::uint8_t* p = d + 4;
  for (std::uint32_t rk : rks_) {
    put_u16_le(p, xf_index_);
    put_u32_le(p + 2, rk);
    p += 6;
  }
  put_u16_le(p, static_cast<std::uint16_t>(column_ + rks_.size() - 1));
  return XlsRecord::Write(out);
}

XlsNumberRecord::XlsNumberRecord(std::uint16_t row, std::uint16_t column, double value)
    : XlsCellRecord(0x0203, 14, row, column), value_(value) {}

std::uint32_t XlsNumberRecord::Write(std::uint8_t* out) {
  put_f64_le(PutCellHeader(), value_);
  return XlsRecord::Write(out);
}

XlsLabelSstRecord::XlsLabelSstRecord(std::uint16_t row, std::uint16_t column,
                                     std::uint32_t string_index)
    : XlsCellRecord(0x00FD, 10, row, column), string_index_(string_index) {}

std::uint32_t XlsLabelSstRecord::Write(std::uint8_t* out) {
  put_u32_le(PutCellHeader(), string_index_);
  return XlsRecord::Write(out);
}

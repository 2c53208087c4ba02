// The records that carry cell values. Each starts with row (u16), column (u16) and, except
// MULRK, XF index (u16, always 0):
//   BLANK     0x0201  row | column | xf
//   RK        0x027E  row | column | xf | rk (u32)
//   MULRK     0x00BD  row | first column | (xf | rk) per cell | last column (u16)
//   NUMBER    0x0203  row | column | xf | value (f64)
//   LABELSST  0x00FD  row | column | xf | string index (u32)
#pragma once

#include <cstdint>
#include <vector>

#include "xls/record.h"

// A cell record knows its row, so that the DBCELL offsets can find where each row's cells begin.
class XlsCellRecord : public XlsRecord {
 public:
  XlsCellRecord(std::uint16_t type, std::uint32_t data_size, std::uint16_t row,
                std::uint16_t column);

  std::uint16_t Row() const { return row_; }
  std::uint16_t Column() const { return column_; }

 protected:
  // Writes row, column and XF index at the start of the data; returns the position after them.
  std::uint8_t* PutCellHeader();

  std::uint16_t row_;
  std::uint16_t column_;
  std::uint16_t xf_index_ = 0;
};

class XlsBlankRecord : public XlsCellRecord {
 public:
  XlsBlankRecord(std::uint16_t row, std::uint16_t column);
  std::uint32_t Write(std::uint8_t* out) override;
};

class XlsRkRecord : public XlsCellRecord {
 public:
  XlsRkRecord(std::uint16_t row, std::uint16_t column, std::uint32_t rk);
  std::uint32_t Write(std::uint8_t* out) override;

  std::uint32_t Rk() const { return rk_; }

 private:
  std::uint32_t rk_;
};

class XlsMulRkRecord : public XlsCellRecord {
 public:
  XlsMulRkRecord(std::uint16_t row, std::uint16_t first_column, std::vector<std::uint32_t> rks);
  std::uint32_t Write(std::uint8_t* out) override;
  std::uint32_t DataSize() override;

  const std::vector<std::uint32_t>& Rks() const { return rks_; }

 private:
  std::vector<std::uint32_t> rks_;  // one per cell, from the first column on
};

class XlsNumberRecord : public XlsCellRecord {
 public:
  XlsNumberRecord(std::uint16_t row, std::uint16_t column, double value);
  std::uint32_t Write(std::uint8_t* out) override;

 private:
  double value_;
};

class XlsLabelSstRecord : public XlsCellRecord {
 public:
  XlsLabelSstRecord(std::uint16_t row, std::uint16_t column, std::uint32_t string_index);
  std::uint32_t Write(std::uint8_t* out) override;

  std::uint32_t StringIndex() const { return string_index_; }

 private:
  std::uint32_t string_index_;
};

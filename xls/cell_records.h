// The records that carry cell values. Each starts with row (u16), column (u16) and, except
// MULRK, XF index (u16, always 0):
//   BLANK     0x0201  row | column | xf
//   RK        0x027E  row | column | xf | rk (u32)
//   MULRK     0x00BD  row | first column | (xf | rk) per cell | last column (u16)
//   NUMBER    0x0203  row | column | xf | value (f64)
//   LABELSST  0x00FD  row | column | xf | string index (u32)
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "xls/record.h"

inline constexpr std::uint16_t kBlankRecordType = 0x0201;
inline constexpr std::uint16_t kRkRecordType = 0x027E;
inline constexpr std::uint16_t kMulRkRecordType = 0x00BD;
inline constexpr std::uint16_t kNumberRecordType = 0x0203;
inline constexpr std::uint16_t kLabelSstRecordType = 0x00FD;

// Encoders of the whole framed records, shared by the record classes below and the compact form
// a row block keeps. Cell records always fit one piece. Each returns the bytes written.
std::uint32_t PutBlankRecord(std::uint8_t* out, std::uint16_t row, std::uint16_t column,
                             std::uint16_t xf);
std::uint32_t PutRkRecord(std::uint8_t* out, std::uint16_t row, std::uint16_t column,
                          std::uint16_t xf, std::uint32_t rk);
std::uint32_t PutMulRkRecord(std::uint8_t* out, std::uint16_t row, std::uint16_t first_column,
                             std::uint16_t xf, const std::uint32_t* rks, std::size_t count);
std::uint32_t PutNumberRecord(std::uint8_t* out, std::uint16_t row, std::uint16_t column,
                              std::uint16_t xf, double value);
std::uint32_t PutLabelSstRecord(std::uint8_t* out, std::uint16_t row, std::uint16_t column,
                                std::uint16_t xf, std::uint32_t string_index);

// A cell record knows its row, so that the DBCELL offsets can find where each row's cells begin.
class XlsCellRecord : public XlsRecord {
 public:
  XlsCellRecord(std::uint16_t type, std::uint32_t data_size, std::uint16_t row,
                std::uint16_t column);

  std::uint16_t Row() const { return row_; }
  std::uint16_t Column() const { return column_; }

 protected:
  std::uint16_t row_;
  std::uint16_t column_;
  std::uint16_t xf_index_ = 0;
};

class XlsBlankRecord final : public XlsCellRecord {
 public:
  XlsBlankRecord(std::uint16_t row, std::uint16_t column);
  std::uint32_t Write(std::uint8_t* out) override;
};

class XlsRkRecord final : public XlsCellRecord {
 public:
  XlsRkRecord(std::uint16_t row, std::uint16_t column, std::uint32_t rk);
  std::uint32_t Write(std::uint8_t* out) override;

  std::uint32_t Rk() const { return rk_; }

 private:
  std::uint32_t rk_;
};

class XlsMulRkRecord final : public XlsCellRecord {
 public:
  XlsMulRkRecord(std::uint16_t row, std::uint16_t first_column, std::vector<std::uint32_t> rks);
  std::uint32_t Write(std::uint8_t* out) override;
  std::uint32_t DataSize() override;

  const std::vector<std::uint32_t>& Rks() const { return rks_; }

 private:
  std::vector<std::uint32_t> rks_;  // one per cell, from the first column on
};

class XlsNumberRecord final : public XlsCellRecord {
 public:
  XlsNumberRecord(std::uint16_t row, std::uint16_t column, double value);
  std::uint32_t Write(std::uint8_t* out) override;

 private:
  double value_;
};

class XlsLabelSstRecord final : public XlsCellRecord {
 public:
  XlsLabelSstRecord(std::uint16_t row, std::uint16_t column, std::uint32_t string_index);
  std::uint32_t Write(std::uint8_t* out) override;

  std::uint32_t StringIndex() const { return string_index_; }

 private:
  std::uint32_t string_index_;
};

// One cell record of a row block in 16 bytes: which record, its row and column, and its value.
//
// A large sheet has a cell record per cell or run of cells; keeping them this small, by value
// and without an allocation each, is what lets a save of a full sheet stay fast and compact. The
// bytes it writes are those of the matching record class (cell_records.h), through the same
// encoders. A MULRK's RK values live in its row block's list of RK values.
#pragma once

#include <cstdint>
#include <vector>

class XlsCompactCellRecord {
 public:
  static XlsCompactCellRecord Blank(std::uint16_t row, std::uint16_t column);
  static XlsCompactCellRecord Rk(std::uint16_t row, std::uint16_t column, std::uint32_t rk);
  // count RK values, from first_rk on in the block's list.
  static XlsCompactCellRecord MulRk(std::uint16_t row, std::uint16_t first_column,
                                    std::uint32_t first_rk, std::uint16_t count);
  static XlsCompactCellRecord Number(std::uint16_t row, std::uint16_t column, double value);
  static XlsCompactCellRecord LabelSst(std::uint16_t row, std::uint16_t column,
                                       std::uint32_t string_index);

  std::uint16_t Type() const { return type_; }
  std::uint16_t Row() const { return row_; }
  std::uint16_t Column() const { return column_; }
  // Bytes in the stream, record header included.
  std::uint32_t RecordSize() const;
  // Writes the framed record at out; rks is the row block's list of RK values.
  std::uint32_t Write(std::uint8_t* out, const std::vector<std::uint32_t>& rks) const;

 private:
  XlsCompactCellRecord(std::uint16_t type, std::uint16_t row, std::uint16_t column,
                       std::uint16_t count, std::uint64_t value)
      : type_(type), row_(row), column_(column), count_(count), value_(value) {}

  std::uint16_t type_;
  std::uint16_t row_;
  std::uint16_t column_;
  std::uint16_t count_;  // cells of a MULRK
  // RK value, string index, the double's bit pattern, or a MULRK's first RK in the block's list.
  std::uint64_t value_;
};

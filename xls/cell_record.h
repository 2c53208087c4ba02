// The records that carry cell values, one 16-byte value each in a row block. Each starts with
// row (u16), column (u16) and, except MULRK, XF index (u16, always 0):
//   BLANK     0x0201  row | column | xf
//   RK        0x027E  row | column | xf | rk (u32)
//   MULRK     0x00BD  row | first column | (xf | rk) per cell | last column (u16)
//   NUMBER    0x0203  row | column | xf | value (f64)
//   LABELSST  0x00FD  row | column | xf | string index (u32)
//
// A large sheet has a cell record per cell or run of cells; keeping them this small, by value and
// without an allocation each, is what lets a save of a full sheet stay fast and compact. A MULRK
// refers to the cells of its run and encodes their RK values as it is written, so the values are
// not held twice: it is valid while the grid it was built from is unchanged.
#pragma once

#include <cstdint>

#include "xls/cell.h"

inline constexpr std::uint16_t kBlankRecordType = 0x0201;
inline constexpr std::uint16_t kRkRecordType = 0x027E;
inline constexpr std::uint16_t kMulRkRecordType = 0x00BD;
inline constexpr std::uint16_t kNumberRecordType = 0x0203;
inline constexpr std::uint16_t kLabelSstRecordType = 0x00FD;

class XlsCellRecord {
 public:
  static XlsCellRecord Blank(std::uint16_t row, std::uint16_t column);
  static XlsCellRecord Rk(std::uint16_t row, std::uint16_t column, std::uint32_t rk);
  // A run of count (>= 2) cells whose form is RK, from first_column on; cells[0] is the first.
  static XlsCellRecord MulRk(std::uint16_t row, std::uint16_t first_column, const XlsCell* cells,
                             std::uint16_t count);
  static XlsCellRecord Number(std::uint16_t row, std::uint16_t column, double value);
  static XlsCellRecord LabelSst(std::uint16_t row, std::uint16_t column,
                                std::uint32_t string_index);

  std::uint16_t Type() const { return type_; }
  std::uint16_t Row() const { return row_; }
  std::uint16_t Column() const { return column_; }
  // Bytes in the stream, record header included; always what Write emits.
  std::uint32_t RecordSize() const { return RecordSizeOf(type_, count_); }
  // The same for a record of this type covering count cells (count matters only for MULRK).
  static std::uint32_t RecordSizeOf(std::uint16_t type, std::uint16_t count) {
    switch (type) {
      case kBlankRecordType:
        return 10;
      case kNumberRecordType:
        return 18;
      case kMulRkRecordType:
        return 10 + 6 * static_cast<std::uint32_t>(count);
      default:  // RK and LABELSST
        return 14;
    }
  }
  // Writes the framed record (one piece: cell records never need CONTINUE) at out.
  std::uint32_t Write(std::uint8_t* out) const;

 private:
  XlsCellRecord(std::uint16_t type, std::uint16_t row, std::uint16_t column, std::uint16_t count,
                std::uint64_t value)
      : type_(type), row_(row), column_(column), count_(count), value_(value) {}

  std::uint16_t type_;
  std::uint16_t row_;
  std::uint16_t column_;
  std::uint16_t count_;  // cells of a MULRK
  // RK value, string index, the double's bit pattern, or the address of a MULRK's first cell.
  std::uint64_t value_;
};

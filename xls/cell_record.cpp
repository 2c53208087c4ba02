/*
 * Describes one cell record as a small value and later writes it out as little-endian bytes. The
 * factory functions put their payload into the shared 64-bit value_: an RK word, a string index,
 * the bits of a double or the address of a run of cells. Write uses type_ to decide how to read it
 * back.
 */
#include "xls/cell_record.h"

#include <bit>

#include "base/little_endian.h"
#include "xls/cell_form.h"
#include "xls/record.h"

namespace {

constexpr std::uint16_t kXf = 0;  // the model keeps no per-cell format
// MULRK: XF index with RK value per cell.
constexpr std::uint32_t kMulRkPerCell = 6;

// Record header, row, column and XF index; returns the position after them.
std::uint8_t* PutCellHead(std::uint8_t* out, std::uint16_t type, std::uint32_t data_size,
                          std::uint16_t row, std::uint16_t column) {
  put_u16_le(out, type);
  put_u16_le(out + 2, static_cast<std::uint16_t>(data_size));
  put_u16_le(out + 4, row);
  put_u16_le(out + 6, column);
  put_u16_le(out + 8, kXf);
  return out + 10;
}

}  // namespace

XlsCellRecord XlsCellRecord::Blank(std::uint16_t row, std::uint16_t column) {
  return {kBlankRecordType, row, column, 1, 0};
}

XlsCellRecord XlsCellRecord::Rk(std::uint16_t row, std::uint16_t column, std::uint32_t rk) {
  return {kRkRecordType, row, column, 1, rk};
}

// Only the address of the cells is kept, and their RK values are worked out in Write. The cells
// must therefore stay in place and unchanged until then, and each must have an RK form.
XlsCellRecord XlsCellRecord::MulRk(std::uint16_t row, std::uint16_t first_column,
                                   const XlsCell* cells, std::uint16_t count) {
  return {kMulRkRecordType, row, first_column, count, reinterpret_cast<std::uintptr_t>(cells)};
}

XlsCellRecord XlsCellRecord::Number(std::uint16_t row, std::uint16_t column, double value) {
  return {kNumberRecordType, row, column, 1, std::bit_cast<std::uint64_t>(value)};
}

XlsCellRecord XlsCellRecord::LabelSst(std::uint16_t row, std::uint16_t column,
                                      std::uint32_t string_index) {
  return {kLabelSstRecordType, row, column, 1, string_index};
}

// The buffer at out must have room for RecordSize() bytes, which is also the value returned.
std::uint32_t XlsCellRecord::Write(std::uint8_t* out) const {
  const std::uint32_t data_size = RecordSize() - kRecordHeaderSize;
  const auto value32 = static_cast<std::uint32_t>(value_);
  switch (type_) {
    case kBlankRecordType:
      PutCellHead(out, type_, data_size, row_, column_);
      break;
    case kRkRecordType:
    case kLabelSstRecordType:
      // The head takes 10 bytes, so the 32-bit value lands at offset 10.
      put_u32_le(PutCellHead(out, type_, data_size, row_, column_), value32);
      break;
    case kNumberRecordType:
      put_f64_le(PutCellHead(out, type_, data_size, row_, column_), std::bit_cast<double>(value_));
      break;
    default: {  // MULRK has no XF index of its own: one precedes each RK value
      const auto* cells = reinterpret_cast<const XlsCell*>(static_cast<std::uintptr_t>(value_));
      put_u16_le(out, type_);
      put_u16_le(out + 2, static_cast<std::uint16_t>(data_size));
      put_u16_le(out + 4, row_);
      put_u16_le(out + 6, column_);
      std::uint8_t* p = out + 8;
      for (std::size_t i = 0; i < count_; ++i, p += kMulRkPerCell) {
        put_u16_le(p, kXf);
        put_u32_le(p + 2, RkOf(cells[i]));
      }
      // After the loop p stands just past the last RK value. Three cells from column 2 put their
      // entries at 8, 14 and 20, and the last column, 2 + 3 - 1 = 4, at 26.
      put_u16_le(p, static_cast<std::uint16_t>(column_ + count_ - 1));
    }
  }
  return kRecordHeaderSize + data_size;
}

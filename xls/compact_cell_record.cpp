/*
 * Packs any of the five cell records into one small value and turns it back into bytes on request.
 * The factories choose the type and store the payload in value_; RecordSize and Write then switch
 * on that type to read it. Only a MULRK depends on outside data, the list of RK values passed to
 * Write.
 */
#include "xls/compact_cell_record.h"

#include <bit>

#include "xls/cell_records.h"

XlsCompactCellRecord XlsCompactCellRecord::Blank(std::uint16_t row, std::uint16_t column) {
  return {kBlankRecordType, row, column, 1, 0};
}

XlsCompactCellRecord XlsCompactCellRecord::Rk(std::uint16_t row, std::uint16_t column,
                                              std::uint32_t rk) {
  return {kRkRecordType, row, column, 1, rk};
}

XlsCompactCellRecord XlsCompactCellRecord::MulRk(std::uint16_t row, std::uint16_t first_column,
                                                 std::uint32_t first_rk, std::uint16_t count) {
  // Stores a position rather than a pointer, so the list may still grow and move its storage
  // before Write.
  return {kMulRkRecordType, row, first_column, count, first_rk};
}

XlsCompactCellRecord XlsCompactCellRecord::Number(std::uint16_t row, std::uint16_t column,
                                                  double value) {
  // Keeps the exact bits of the double, which Write casts back unchanged.
  return {kNumberRecordType, row, column, 1, std::bit_cast<std::uint64_t>(value)};
}

XlsCompactCellRecord XlsCompactCellRecord::LabelSst(std::uint16_t row, std::uint16_t column,
                                                    std::uint32_t string_index) {
  return {kLabelSstRecordType, row, column, 1, string_index};
}

std::uint32_t XlsCompactCellRecord::RecordSize() const {
  switch (type_) {
    case kBlankRecordType:
      return 10;
    case kMulRkRecordType:
      // The fixed 10 bytes are the header, row, first and last column; three cells make 28. This
      // must equal what PutMulRkRecord returns.
      return 10 + 6 * static_cast<std::uint32_t>(count_);
    case kNumberRecordType:
      return 18;
    default:  // RK, LABELSST
      return 14;
  }
}

std::uint32_t XlsCompactCellRecord::Write(std::uint8_t* out,
                                          const std::vector<std::uint32_t>& rks) const {
  constexpr std::uint16_t kXf = 0;  // the model keeps no per-cell format
  const auto value32 = static_cast<std::uint32_t>(value_);
  switch (type_) {
    case kBlankRecordType:
      return PutBlankRecord(out, row_, column_, kXf);
    case kRkRecordType:
      return PutRkRecord(out, row_, column_, kXf, value32);
    case kMulRkRecordType:
      // With first position 5 and count 3 this reads entries 5, 6 and 7, so the list must hold at
      // least eight values.
      return PutMulRkRecord(out, row_, column_, kXf, rks.data() + value32, count_);
    case kNumberRecordType:
      return PutNumberRecord(out, row_, column_, kXf, std::bit_cast<double>(value_));
    default:
      return PutLabelSstRecord(out, row_, column_, kXf, value32);
  }
}

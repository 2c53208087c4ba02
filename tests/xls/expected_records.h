// The records a workbook stream should hold, built from their published byte values, for
// comparing whole streams.
#pragma once

#include <string>
#include <vector>

#include "tests/xls/biff_test_support.h"

namespace expected {

// Only the substream type varies; Globals passes 0x0005 for the workbook globals.
inline Bytes Bof(std::uint16_t substream) {
  return Framed(
      0x0809, Le().u16(0x0600)
                  .u16(substream)
                  .append({0xA0, 0x19, 0xCD, 0x07, 0xC9, 0xC0, 0x00, 0x00, 0x06, 0x03, 0x00, 0x00})
                  .bytes);
}

inline Bytes Window1() {
  return Framed(0x003D, {0x78, 0x00, 0x78, 0x00, 0x1F, 0x3B, 0x54, 0x24, 0x38, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x01, 0x00, 0x58, 0x02});
}

inline Bytes Font() {
  return Framed(0x0031,
                {0xC8, 0x00, 0x00, 0x00, 0xFF, 0x7F, 0x90, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                 0x00, 0x05, 0x01, 0x41, 0x00, 0x72, 0x00, 0x69, 0x00, 0x61, 0x00, 0x6C, 0x00});
}

inline Bytes Xf() {
  return Framed(0x00E0, {0x00, 0x00, 0x00, 0x00, 0xF5, 0xFF, 0x20, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x20});
}

inline Bytes Style() { return Framed(0x0293, {0x00, 0x80, 0x00, 0xFF}); }

// Position is the stream offset where the sheet's own BOF starts. The name length has one byte, so
// names stay within 255 characters, and the zero after it marks 8-bit characters.
inline Bytes BoundSheet(std::uint32_t position, const std::string& name) {
  return Framed(0x0085, Le().u32(position)
                            .u8(0)
                            .u8(0)
                            .u8(static_cast<std::uint8_t>(name.size()))
                            .u8(0)
                            .text(name)
                            .bytes);
}

// An SST of 8-bit entries that fits one record.
inline Bytes Sst(std::uint32_t total, const std::vector<std::string>& entries) {
  // Total counts the uses of texts in cells, while the second field counts distinct entries, so a
  // repeated text raises only the first. Each entry has a 16-bit length and a zero flag byte
  // before its characters: "ab" takes 5 bytes.
  Le data;
  data.u32(total).u32(static_cast<std::uint32_t>(entries.size()));
  for (const auto& e : entries) data.u16(static_cast<std::uint16_t>(e.size())).u8(0).text(e);
  return Framed(0x00FC, data.bytes);
}

inline Bytes Eof() { return Framed(0x000A, {}); }

// The globals of a workbook with these sheets, cells' texts and positions.
inline Bytes Globals(const std::vector<std::string>& names,
                     const std::vector<std::uint32_t>& positions, const Bytes& sst) {
  // Names and positions are paired by index, so there must be a position for each name. The
  // position values do not affect the size of the result.
  Le g;
  g.append(Bof(0x0005)).append(Window1()).append(Font());
  // These counts shift everything after them: each XF takes 24 bytes with its header, so the 21
  // fill 504.
  for (int i = 0; i < 21; ++i) g.append(Xf());
  for (int i = 0; i < 6; ++i) g.append(Style());
  for (std::size_t i = 0; i < names.size(); ++i) g.append(BoundSheet(positions[i], names[i]));
  return g.append(sst).append(Eof()).bytes;
}

inline Bytes Index(std::uint32_t rows, const std::vector<std::uint32_t>& dbcells) {
  // Rows is one past the last row used, and each later entry is the stream position of one row
  // block's DBCELL.
  Le data;
  data.u32(0).u32(0).u32(rows).u32(0);
  for (auto p : dbcells) data.u32(p);
  return Framed(0x020B, data.bytes);
}

// Both sizes are exclusive ends with a first index of 0: 3 rows means rows 0 to 2.
inline Bytes Dimensions(std::uint32_t rows, std::uint16_t columns) {
  return Framed(0x0200, Le().u32(0).u32(rows).u16(0).u16(columns).u16(0).bytes);
}

// Columns is again one past the last cell, counted from column 0.
inline Bytes Row(std::uint16_t row, std::uint16_t columns) {
  return Framed(0x0208,
                Le().u16(row).u16(0).u16(columns).u16(0x00FF).u16(0).u16(0).u32(0x0100).bytes);
}

inline Bytes Blank(std::uint16_t r, std::uint16_t c) {
  return Framed(0x0201, Le().u16(r).u16(c).u16(0).bytes);
}

inline Bytes Rk(std::uint16_t r, std::uint16_t c, std::uint32_t rk) {
  return Framed(0x027E, Le().u16(r).u16(c).u16(0).u32(rk).bytes);
}

inline Bytes MulRk(std::uint16_t r, std::uint16_t c, const std::vector<std::uint32_t>& rks) {
  Le data;
  data.u16(r).u16(c);
  for (auto rk : rks) data.u16(0).u32(rk);
  // Three values from column 4 give 6. The list must not be empty, or the last column would come
  // before the first.
  data.u16(static_cast<std::uint16_t>(c + rks.size() - 1));
  return Framed(0x00BD, data.bytes);
}

inline Bytes Number(std::uint16_t r, std::uint16_t c, double v) {
  return Framed(0x0203, Le().u16(r).u16(c).u16(0).f64(v).bytes);
}

// Index is the zero-based place of the text in the SST.
inline Bytes LabelSst(std::uint16_t r, std::uint16_t c, std::uint32_t index) {
  return Framed(0x00FD, Le().u16(r).u16(c).u16(0).u32(index).bytes);
}

// The first field is the distance back from this record to the block's first ROW record; the
// 16-bit offsets then lead to the cells of each row.
inline Bytes DbCell(std::uint32_t first_row_offset, const std::vector<std::uint16_t>& offsets) {
  Le data;
  data.u32(first_row_offset);
  for (auto o : offsets) data.u16(o);
  return Framed(0x00D7, data.bytes);
}

// Only the option flags differ between sheets; the other fields are fixed.
inline Bytes Window2(std::uint16_t options) {
  return Framed(0x023E, Le().u16(options).u16(0).u16(0).u16(64).u16(0).u16(0).u16(0).u32(0).bytes);
}

}  // namespace expected

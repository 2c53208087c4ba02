/*
 * Encodes the records of a worksheet substream and works out the positions that link them. Sizes
 * are known before encoding, so ComputeBlockOffsets can fill INDEX and DBCELL ahead of Write. It
 * needs the blocks built and dbcell_positions already holding one entry per block, since that
 * count sets the size of INDEX and so shifts every block behind it.
 */
#include "xls/sheet_records.h"

#include "base/little_endian.h"

XlsIndexRecord::XlsIndexRecord() : XlsRecord(0x020B, 16) {}

std::uint32_t XlsIndexRecord::DataSize() {
  // One 4-byte position per block follows 16 fixed bytes: 33 rows make 2 blocks, so 24 bytes.
  data_size_ = static_cast<std::uint32_t>(16 + 4 * dbcell_positions.size());
  return data_size_;
}

std::uint32_t XlsIndexRecord::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u32_le(d, 0);
  put_u32_le(d + 4, first_row);
  put_u32_le(d + 8, row_limit);
  put_u32_le(d + 12, 0);
  for (std::size_t b = 0; b < dbcell_positions.size(); ++b) {
    put_u32_le(d + 16 + 4 * b, dbcell_positions[b]);
  }
  return XlsRecord::Write(out);
}

XlsDimensionsRecord::XlsDimensionsRecord() : XlsRecord(0x0200, 14) {}

std::uint32_t XlsDimensionsRecord::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u32_le(d, first_row);
  put_u32_le(d + 4, row_limit);
  put_u16_le(d + 8, first_column);
  put_u16_le(d + 10, column_limit);
  put_u16_le(d + 12, 0);
  return XlsRecord::Write(out);
}

XlsRowRecord::XlsRowRecord(std::uint16_t row_index, std::uint16_t limit)
    : XlsRecord(0x0208, 16), row(row_index), column_limit(limit) {}

// A sheet has a ROW per row, so it encodes straight into the stream.
std::uint32_t XlsRowRecord::Write(std::uint8_t* out) {
  std::uint8_t* d = PutHeader(out);
  put_u16_le(d, row);
  put_u16_le(d + 2, first_column);
  put_u16_le(d + 4, column_limit);
  put_u16_le(d + 6, height);
  put_u16_le(d + 8, 0);
  put_u16_le(d + 10, 0);
  put_u32_le(d + 12, options);
  return kRecordHeaderSize + data_size_;
}

XlsDbCellRecord::XlsDbCellRecord() : XlsRecord(0x00D7, 4) {}

std::uint32_t XlsDbCellRecord::DataSize() {
  data_size_ = static_cast<std::uint32_t>(4 + 2 * row_offsets.size());
  return data_size_;
}

// At most 32 rows: one piece, encoded straight into the stream.
std::uint32_t XlsDbCellRecord::Write(std::uint8_t* out) {
  // PutHeader calls DataSize(), which refreshes the data_size_ used in the return value below.
  std::uint8_t* d = PutHeader(out);
  put_u32_le(d, first_row_offset);
  for (std::size_t j = 0; j < row_offsets.size(); ++j) put_u16_le(d + 4 + 2 * j, row_offsets[j]);
  return kRecordHeaderSize + data_size_;
}

// WINDOW2 (18 bytes): options | top row 0 | left column 0 | grid colour 64 | 0 (u16) |
// page-break zoom 0 | normal zoom 0 | 0 (u32).
XlsWindow2Record::XlsWindow2Record() : XlsRecord(0x023E, 18) {}

std::uint32_t XlsWindow2Record::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u16_le(d, options);
  // Offset 6 lies behind options, top row and left column, 2 bytes each; PrepareData left the
  // remaining fields zero.
  put_u16_le(d + 6, 64);
  return XlsRecord::Write(out);
}

std::uint32_t XlsRowBlock::RowsSize() {
  std::uint32_t n = 0;
  for (auto& row : rows) n += row.RecordSize();
  return n;
}

std::uint32_t XlsRowBlock::RecordSize() { return RowsSize() + CellsSize() + dbcell.RecordSize(); }

// The per-row entries were set by Build; the first counts from the second ROW record.
std::uint32_t XlsRowBlock::ComputeOffsets() {
  const std::uint32_t rows_size = RowsSize();
  // Distance from the end of the first ROW to the first cell record: 3 rows of 20 bytes give 60 -
  // 20 = 40. An empty block has no entry to set.
  if (!rows.empty())
    dbcell.row_offsets[0] = static_cast<std::uint16_t>(rows_size - rows.front().RecordSize());
  // The DBCELL comes right after the rows and cells, so their total is its distance back to the
  // first ROW.
  dbcell.first_row_offset = rows_size + cells_size_;
  return rows_size + cells_size_;
}

void XlsSheetRecords::ComputeBlockOffsets(std::uint32_t position) {
  std::uint32_t p = position + HeadSize();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    p += blocks[b].ComputeOffsets();
    // p now stands at this block's DBCELL: position 1000, a 62-byte head and 96 bytes of rows and
    // cells give 1158.
    index.dbcell_positions[b] = p;
    p += blocks[b].dbcell.RecordSize();
  }
}

std::uint32_t XlsSheetRecords::HeadSize() {
  return bof.RecordSize() + index.RecordSize() + dimensions.RecordSize();
}

std::uint32_t XlsSheetRecords::RecordSize() {
  std::uint32_t n = HeadSize();
  for (auto& block : blocks) n += block.RecordSize();
  return n + window2.RecordSize() + eof.RecordSize();
}

std::uint32_t XlsSheetRecords::Write(std::uint8_t* out) {
  std::uint32_t n = bof.Write(out);
  n += index.Write(out + n);
  n += dimensions.Write(out + n);
  // The blocks must directly follow DIMENSIONS, because ComputeBlockOffsets places the first one
  // HeadSize() bytes after the BOF's position.
  for (auto& block : blocks) n += block.Write(out + n);
  n += window2.Write(out + n);
  n += eof.Write(out + n);
  return n;
}

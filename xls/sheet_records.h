// One worksheet substream: BOF, INDEX, DIMENSIONS, row blocks of 32 rows (ROW records, cell
// records, DBCELL), WINDOW2 and EOF.
#pragma once

#include <cstdint>
#include <vector>

#include "xls/globals_records.h"
#include "xls/record.h"

class XlsTextRegistrar;
class XlsWorksheet;

inline constexpr std::uint32_t kRowsPerBlock = 32;
inline constexpr std::uint16_t kWindow2Selected = 0x0200;

// Rows and stream positions of the row blocks' DBCELL records (16 data bytes + 4 per block):
//   reserved (u32) | first row (u32) | last row + 1 (u32) | reserved (u32) | DBCELL positions
class XlsIndexRecord : public XlsRecord {
 public:
  XlsIndexRecord();
  std::uint32_t Write(std::uint8_t* out) override;
  std::uint32_t DataSize() override;

  std::uint32_t first_row = 0;
  std::uint32_t row_limit = 0;
  std::vector<std::uint32_t> dbcell_positions;
};

// Used area of the sheet (14 data bytes):
//   first row (u32) | last row + 1 (u32) | first column (u16) | last column + 1 (u16) | 0 (u16)
class XlsDimensionsRecord : public XlsRecord {
 public:
  XlsDimensionsRecord();
  std::uint32_t Write(std::uint8_t* out) override;

  std::uint32_t first_row = 0;
  std::uint32_t row_limit = 0;
  std::uint16_t first_column = 0;
  std::uint16_t column_limit = 0;
};

// One row (16 data bytes):
//   row (u16) | first column (u16) | last column + 1 (u16) | height (u16) | 0 (u16) | 0 (u16)
//   | options (u32)
class XlsRowRecord : public XlsRecord {
 public:
  explicit XlsRowRecord(std::uint16_t row = 0, std::uint16_t column_limit = 0);
  std::uint32_t Write(std::uint8_t* out) override;

  std::uint16_t row;
  std::uint16_t first_column = 0;
  std::uint16_t column_limit;
  std::uint16_t height = 0x00FF;
  std::uint32_t options = 0x0100;
};

// Offsets inside a row block (4 data bytes + 2 per row):
//   distance from the first ROW to this record (u32) | per row: offset to its first cell (u16)
class XlsDbCellRecord : public XlsRecord {
 public:
  XlsDbCellRecord();
  std::uint32_t Write(std::uint8_t* out) override;
  std::uint32_t DataSize() override;

  std::uint32_t first_row_offset = 0;
  std::vector<std::uint16_t> row_offsets;
};

// Options of the sheet's window (18 data bytes); only the first sheet is selected.
class XlsWindow2Record : public XlsRecord {
 public:
  XlsWindow2Record();
  std::uint32_t Write(std::uint8_t* out) override;

  std::uint16_t options = 0x06B6;
};

// Up to 32 consecutive rows: their ROW records, their cell records in row-major order, a DBCELL.
// The cell records are not held: the sizing pass (Build) walks the sheet's grid once, registering
// the texts and adding up each row's record sizes; Write walks it again and encodes every record
// straight into the stream. The block is valid while the grid it was built from is unchanged.
class XlsRowBlock {
 public:
  // Rows first_row .. first_row + count - 1 of the sheet: their ROW records, their texts
  // registered in cell order, the sizes of their cell records and the DBCELL's row offsets.
  void Build(const XlsWorksheet& sheet, std::uint32_t first_row, std::uint32_t count,
             XlsTextRegistrar* texts);
  std::uint32_t Write(std::uint8_t* out);
  std::uint32_t RecordSize();
  // Sizes of the ROW records and of the cell records: the block without its DBCELL.
  std::uint32_t RowsSize();
  std::uint32_t CellsSize() const { return cells_size_; }
  // Fills the DBCELL's distance back to the first ROW from the records' sizes (the per-row
  // offsets are set by Build). Returns the bytes before the DBCELL.
  std::uint32_t ComputeOffsets();

  std::vector<XlsRowRecord> rows;
  XlsDbCellRecord dbcell;

 private:
  // Adds the cell records of one row: their sizes, and the string index of each text cell.
  std::uint32_t SizeRow(std::int32_t r, XlsTextRegistrar* texts);
  // Encodes the cell records of one row at out, taking string indices from *next_text on.
  std::uint32_t WriteRow(std::int32_t r, std::size_t* next_text, std::uint8_t* out) const;

  const XlsWorksheet* sheet_ = nullptr;  // not owning
  std::uint32_t cells_size_ = 0;
  std::vector<std::uint32_t> string_indices_;  // of the block's text cells, in cell order
};

class XlsSheetRecords {
 public:
  // Turns the sheet's grid into its records, registering its texts; only a selected sheet keeps
  // the selected flag of its window. The row blocks refer to the sheet's cells.
  void Build(const XlsWorksheet& sheet, XlsTextRegistrar* texts, bool selected);
  // Fills the INDEX with the absolute position of each block's DBCELL and every DBCELL with its
  // offsets, for a sheet whose BOF is at this stream position.
  void ComputeBlockOffsets(std::uint32_t position);
  std::uint32_t Write(std::uint8_t* out);
  std::uint32_t RecordSize();
  // Bytes of BOF, INDEX and DIMENSIONS: where the first row block begins.
  std::uint32_t HeadSize();

  XlsBofRecord bof{kBofWorksheet};
  XlsIndexRecord index;
  XlsDimensionsRecord dimensions;
  std::vector<XlsRowBlock> blocks;
  XlsWindow2Record window2;
  XlsEofRecord eof;
};

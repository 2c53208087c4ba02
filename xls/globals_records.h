// The workbook globals substream: BOF, WINDOW1, fonts, cell formats, styles, one BOUNDSHEET per
// sheet, the shared string table and EOF, written in that order at the start of the stream.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "xls/record.h"
#include "xls/sst_record.h"
#include "xls/strings.h"

inline constexpr std::uint16_t kBofWorkbookGlobals = 0x0005;
inline constexpr std::uint16_t kBofWorksheet = 0x0010;

// Beginning of a substream, workbook globals or worksheet (16 data bytes).
class XlsBofRecord : public XlsRecord {
 public:
  explicit XlsBofRecord(std::uint16_t substream = kBofWorkbookGlobals);
  std::uint32_t Write(std::uint8_t* out) override;

  std::uint16_t substream_type;
};

// Position and options of the workbook window (18 data bytes).
class XlsWindow1Record : public XlsRecord {
 public:
  XlsWindow1Record();
  std::uint32_t Write(std::uint8_t* out) override;
};

// The one font: Arial, 10 points (14 data bytes and the name).
class XlsFontRecord : public XlsRecord {
 public:
  XlsFontRecord();
  std::uint32_t Write(std::uint8_t* out) override;
  std::uint32_t DataSize() override;

  XlsShortString name;
};

// A cell format; every cell refers to format 0 (20 data bytes).
class XlsXfRecord : public XlsRecord {
 public:
  XlsXfRecord();
  std::uint32_t Write(std::uint8_t* out) override;
};

// The built-in Normal style (4 data bytes).
class XlsStyleRecord : public XlsRecord {
 public:
  XlsStyleRecord();
  std::uint32_t Write(std::uint8_t* out) override;
  std::uint32_t DataSize() override;
};

// A sheet's name and the stream position of its BOF (6 data bytes and the name).
class XlsBoundSheetRecord : public XlsRecord {
 public:
  explicit XlsBoundSheetRecord(std::string_view sheet_name = "Sheet1");
  std::uint32_t Write(std::uint8_t* out) override;
  std::uint32_t DataSize() override;

  std::uint32_t stream_position = 0;
  XlsShortString name;  // always in the 8-bit form
};

class XlsGlobalsRecords {
 public:
  // Writes every record in stream order; returns the bytes written.
  std::uint32_t Write(std::uint8_t* out);
  // Bytes of the whole substream: also the stream position of the first sheet's BOF.
  std::uint32_t RecordSize();

  XlsBofRecord bof{kBofWorkbookGlobals};
  XlsWindow1Record window1;
  std::vector<XlsFontRecord> fonts;
  std::vector<XlsXfRecord> xfs;
  std::vector<XlsStyleRecord> styles;
  std::vector<XlsBoundSheetRecord> sheets;
  XlsSstRecord sst;
  XlsEofRecord eof;
};

#include "xls/globals_records.h"

#include "base/little_endian.h"

// BOF (16 bytes): version 0x0600 | substream | build 0x19A0 | year 0x07CD | history flags 0xC0C9
// (u32) | lowest version 0x0306 (u32).
XlsBofRecord::XlsBofRecord(std::uint16_t substream)
    : XlsRecord(0x0809, 16), substream_type(substream) {}

std::uint32_t XlsBofRecord::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u16_le(d, 0x0600);
  put_u16_le(d + 2, substream_type);
  put_u16_le(d + 4, 0x19A0);
  put_u16_le(d + 6, 0x07CD);
  put_u32_le(d + 8, 0xC0C9);
  put_u32_le(d + 12, 0x0306);
  return XlsRecord::Write(out);
}

// WINDOW1 (18 bytes): x 120 | y 120 | width 15135 | height 9300 | options 0x0038 (scroll bars and
// tabs) | selected tab 0 | first tab 0 | selected sheets 1 | tab ratio 600.
XlsWindow1Record::XlsWindow1Record() : XlsRecord(0x003D, 18) {}

std::uint32_t XlsWindow1Record::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u16_le(d, 120);
  put_u16_le(d + 2, 120);
  put_u16_le(d + 4, 15135);
  put_u16_le(d + 6, 9300);
  put_u16_le(d + 8, 0x0038);
  put_u16_le(d + 10, 0);
  put_u16_le(d + 12, 0);
  put_u16_le(d + 14, 1);
  put_u16_le(d + 16, 600);
  return XlsRecord::Write(out);
}

// FONT (14 bytes + name): height 200 | options 0 | colour 0x7FFF | weight 400 | escapement 0 |
// underline (u8) | family (u8) | charset (u8) | reserved (u8) | name as a UTF-16 short string.
XlsFontRecord::XlsFontRecord() : XlsRecord(0x0031) { name.Set(std::u16string_view(u"Arial")); }

std::uint32_t XlsFontRecord::DataSize() {
  data_size_ = 14 + name.Size();
  return data_size_;
}

std::uint32_t XlsFontRecord::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u16_le(d, 200);
  put_u16_le(d + 2, 0);
  put_u16_le(d + 4, 0x7FFF);
  put_u16_le(d + 6, 400);
  put_u16_le(d + 8, 0);
  name.Write(d + 14);
  return XlsRecord::Write(out);
}

// XF (20 bytes): font 0 | format 0 | 0xFFF5 (locked style XF, parent 0xFFF) | alignment 0x20 (u8)
// | rotation (u8) | indent (u8) | used attributes (u8) | borders (u32) | borders and fill (u32) |
// pattern colours 0x20C0.
XlsXfRecord::XlsXfRecord() : XlsRecord(0x00E0, 20) {}

std::uint32_t XlsXfRecord::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u16_le(d, 0);
  put_u16_le(d + 2, 0);
  put_u16_le(d + 4, 0xFFF5);
  put_u8(d + 6, 0x20);
  put_u16_le(d + 18, 0x20C0);
  return XlsRecord::Write(out);
}

// STYLE (4 bytes): 0x8000 (built-in, XF 0) | style 0 (Normal, u8) | outline level 0xFF (u8).
XlsStyleRecord::XlsStyleRecord() : XlsRecord(0x0293, 4) {}

std::uint32_t XlsStyleRecord::DataSize() { return data_size_; }

std::uint32_t XlsStyleRecord::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u16_le(d, 0x8000);
  put_u8(d + 2, 0);
  put_u8(d + 3, 0xFF);
  return XlsRecord::Write(out);
}

// BOUNDSHEET (6 bytes + name): BOF position (u32) | visible 0 (u8) | worksheet 0 (u8) | name as an
// 8-bit short string.
XlsBoundSheetRecord::XlsBoundSheetRecord(std::string_view sheet_name) : XlsRecord(0x0085) {
  name.Set(sheet_name);
}

std::uint32_t XlsBoundSheetRecord::DataSize() {
  data_size_ = 6 + name.Size();
  return data_size_;
}

std::uint32_t XlsBoundSheetRecord::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u32_le(d, stream_position);
  put_u8(d + 4, 0);
  put_u8(d + 5, 0);
  name.Write(d + 6);
  return XlsRecord::Write(out);
}

namespace {

template <typename Record>
std::uint32_t WriteAll(std::vector<Record>& records, std::uint8_t* out) {
  std::uint32_t n = 0;
  for (auto& record : records) n += record.Write(out + n);
  return n;
}

template <typename Record>
std::uint32_t SizeAll(std::vector<Record>& records) {
  std::uint32_t n = 0;
  for (auto& record : records) n += record.RecordSize();
  return n;
}

}  // namespace

std::uint32_t XlsGlobalsRecords::Write(std::uint8_t* out) {
  std::uint32_t n = bof.Write(out);
  n += window1.Write(out + n);
  n += WriteAll(fonts, out + n);
  n += WriteAll(xfs, out + n);
  n += WriteAll(styles, out + n);
  n += WriteAll(sheets, out + n);
  n += sst.Write(out + n);
  n += eof.Write(out + n);
  return n;
}

std::uint32_t XlsGlobalsRecords::RecordSize() {
  return bof.RecordSize() + window1.RecordSize() + SizeAll(fonts) + SizeAll(xfs) + SizeAll(styles) +
         SizeAll(sheets) + sst.RecordSize() + eof.RecordSize();
}

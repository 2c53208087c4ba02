// Layout of a compound document (MS-CFB version 3, 512-byte sectors) holding one stream.
//
// The file is the 512-byte header followed by numbered sectors, in this order:
//   FAT sectors | DIFAT sectors | one directory sector | mini FAT sectors | data sectors
// where the data sectors hold the stream itself (4096 bytes and more) or the mini stream that
// carries it in 64-byte mini sectors (below 4096 bytes). A stream of 0 bytes has no data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::uint32_t kCfbSectorSize = 512;
inline constexpr std::uint32_t kCfbMiniSectorSize = 64;
inline constexpr std::uint32_t kCfbMiniStreamCutoff = 4096;
// Largest stream a version 3 document may hold.
inline constexpr std::uint32_t kCfbMaxStreamSize = 0x80000000u;
// Longest stream name in UTF-16 units, without the terminating zero.
inline constexpr std::size_t kCfbMaxNameUnits = 31;

struct CfbLayout {
  std::uint32_t stream_size = 0;
  bool in_mini_stream = true;
  std::uint32_t mini_sectors = 0;  // 64-byte sectors of a stream in the mini stream
  std::uint32_t mini_fat_sectors = 0;
  std::uint32_t data_sectors = 0;  // sectors of the stream, or of the mini stream
  std::uint32_t fat_sectors = 0;
  std::uint32_t difat_sectors = 0;
  std::uint32_t directory_sector = 0;  // sector numbers of the parts
  std::uint32_t first_mini_fat = 0;
  std::uint32_t first_data = 0;
};

// Sector counts and positions for a stream of this many bytes (at most kCfbMaxStreamSize).
CfbLayout PlanCfbLayout(std::uint32_t stream_size);

// Bytes that precede the data sectors: header, FAT, DIFAT, directory and mini FAT.
std::size_t CfbHeadSize(const CfbLayout& layout);

// Encodes the head into out (CfbHeadSize bytes, zero-filled) for a stream of this name.
void WriteCfbHead(const CfbLayout& layout, std::u16string_view name, std::uint8_t* out);

// Zero bytes that follow the stream's bytes to fill its last data sector.
std::uint32_t CfbDataPadding(const CfbLayout& layout);

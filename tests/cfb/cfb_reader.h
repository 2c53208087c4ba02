// A small compound document reader for tests, written apart from the writer: it decodes a
// file and records every way in which it breaks the format's rules.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct CfbTestEntry {
  std::u16string name;
  std::uint16_t name_bytes = 0;
  std::uint8_t type = 0;   // 0 unused, 1 storage, 2 stream, 5 root
  std::uint8_t color = 0;  // 0 red, 1 black
  std::uint32_t left = 0, right = 0, child = 0;
  std::uint32_t start = 0;
  std::uint64_t size = 0;
  bool clsid_zero = true;
  std::uint32_t state_bits = 0;
  bool times_zero = true;
};

struct CfbTestHeader {
  std::uint16_t minor_version = 0, major_version = 0, byte_order = 0;
  std::uint16_t sector_shift = 0, mini_sector_shift = 0;
  std::uint32_t directory_sectors = 0, fat_sectors = 0, first_directory = 0;
  std::uint32_t transaction = 0, mini_cutoff = 0, first_mini_fat = 0, mini_fat_sectors = 0;
  std::uint32_t first_difat = 0, difat_sectors = 0;
  bool clsid_zero = true;
};

struct CfbTestDocument {
  CfbTestHeader header;
  std::vector<std::uint32_t> fat_sector_list;  // from the header and the DIFAT chain
  std::vector<std::uint32_t> fat;
  std::vector<std::uint32_t> mini_fat;
  std::vector<CfbTestEntry> entries;
  std::uint32_t free_sectors_in_file = 0;  // sectors of the file that the FAT marks free
  std::map<std::u16string, std::vector<std::uint8_t>> streams;
  std::vector<std::string> defects;  // empty for a valid document
};

inline constexpr std::uint32_t kTestFreeSect = 0xFFFFFFFFu;
inline constexpr std::uint32_t kTestEndOfChain = 0xFFFFFFFEu;
inline constexpr std::uint32_t kTestFatSect = 0xFFFFFFFDu;
inline constexpr std::uint32_t kTestDifSect = 0xFFFFFFFCu;
inline constexpr std::uint32_t kTestNoStream = 0xFFFFFFFFu;

CfbTestDocument ReadCfbForTest(const std::vector<std::uint8_t>& file);

std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

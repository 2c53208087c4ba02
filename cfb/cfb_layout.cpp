#include "cfb/cfb_layout.h"

#include "base/little_endian.h"

namespace {

constexpr std::uint32_t kFreeSect = 0xFFFFFFFFu;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFEu;
constexpr std::uint32_t kFatSect = 0xFFFFFFFDu;
constexpr std::uint32_t kDifSect = 0xFFFFFFFCu;
constexpr std::uint32_t kNoStream = 0xFFFFFFFFu;

constexpr std::uint32_t kEntriesPerSector = kCfbSectorSize / 4;  // FAT and mini FAT entries
constexpr std::uint32_t kHeaderDifatEntries = 109;
constexpr std::uint32_t kDifatEntriesPerSector = kEntriesPerSector - 1;  // last one links on
constexpr std::uint32_t kDirEntrySize = 128;

std::uint32_t CeilDiv(std::uint32_t a, std::uint32_t b) { return a / b + (a % b != 0 ? 1 : 0); }

std::uint32_t DifatSectorsFor(std::uint32_t fat_sectors) {
  if (fat_sectors <= kHeaderDifatEntries) return 0;
  return CeilDiv(fat_sectors - kHeaderDifatEntries, kDifatEntriesPerSector);
}

std::uint8_t* SectorAt(std::uint8_t* head, std::uint32_t sector) {
  return head + kCfbSectorSize + static_cast<std::size_t>(sector) * kCfbSectorSize;
}

// Header (512 bytes):
//   0 signature D0 CF 11 E0 A1 B1 1A E1 | 8 CLSID (zero) | 24 minor version 0x003E
//  26 major version 3 | 28 byte order 0xFFFE | 30 sector shift 9 | 32 mini sector shift 6
//  34 reserved (6) | 40 directory sectors (0 in version 3) | 44 FAT sectors
//  48 first directory sector | 52 transaction signature (0) | 56 mini stream cutoff 0x1000
//  60 first mini FAT sector | 64 mini FAT sectors | 68 first DIFAT sector | 72 DIFAT sectors
//  76 the first 109 FAT sector numbers, FREESECT where unused
void WriteHeader(const CfbLayout& l, std::uint8_t* p) {
  static const std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  for (int i = 0; i < 8; ++i) p[i] = kSignature[i];
  put_u16_le(p + 24, 0x003E);
  put_u16_le(p + 26, 0x0003);
  put_u16_le(p + 28, 0xFFFE);
  put_u16_le(p + 30, 9);
  put_u16_le(p + 32, 6);
  put_u32_le(p + 40, 0);
  put_u32_le(p + 44, l.fat_sectors);
  put_u32_le(p + 48, l.directory_sector);
  put_u32_le(p + 52, 0);
  put_u32_le(p + 56, kCfbMiniStreamCutoff);
  put_u32_le(p + 60, l.mini_fat_sectors > 0 ? l.first_mini_fat : kEndOfChain);
  put_u32_le(p + 64, l.mini_fat_sectors);
  put_u32_le(p + 68, l.difat_sectors > 0 ? l.fat_sectors : kEndOfChain);
  put_u32_le(p + 72, l.difat_sectors);
  for (std::uint32_t i = 0; i < kHeaderDifatEntries; ++i) {
    put_u32_le(p + 76 + 4 * i, i < l.fat_sectors ? i : kFreeSect);
  }
}

// FAT sectors are sectors 0 .. F-1; the header lists the first 109, DIFAT sectors the rest,
// 127 each followed by the number of the next DIFAT sector (ENDOFCHAIN after the last).
void WriteDifat(const CfbLayout& l, std::uint8_t* head) {
  std::uint32_t fat = kHeaderDifatEntries;
  for (std::uint32_t d = 0; d < l.difat_sectors; ++d) {
    std::uint8_t* p = SectorAt(head, l.fat_sectors + d);
    for (std::uint32_t i = 0; i < kDifatEntriesPerSector; ++i, ++fat) {
      put_u32_le(p + 4 * i, fat < l.fat_sectors ? fat : kFreeSect);
    }
    const bool last = d + 1 == l.difat_sectors;
    put_u32_le(p + 4 * kDifatEntriesPerSector, last ? kEndOfChain : l.fat_sectors + d + 1);
  }
}

// Marks count sectors from first as one chain ending in ENDOFCHAIN.
void WriteChain(std::uint8_t* table, std::uint32_t first, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t s = first + i;
    put_u32_le(table + 4 * static_cast<std::size_t>(s), i + 1 < count ? s + 1 : kEndOfChain);
  }
}

void WriteFat(const CfbLayout& l, std::uint8_t* head) {
  std::uint8_t* fat = SectorAt(head, 0);
  const std::uint32_t entries = l.fat_sectors * kEntriesPerSector;
  for (std::uint32_t s = 0; s < entries; ++s)
    put_u32_le(fat + 4 * static_cast<std::size_t>(s), kFreeSect);
  for (std::uint32_t s = 0; s < l.fat_sectors; ++s) put_u32_le(fat + 4 * s, kFatSect);
  for (std::uint32_t d = 0; d < l.difat_sectors; ++d) {
    put_u32_le(fat + 4 * (l.fat_sectors + d), kDifSect);
  }
  WriteChain(fat, l.directory_sector, 1);
  WriteChain(fat, l.first_mini_fat, l.mini_fat_sectors);
  WriteChain(fat, l.first_data, l.data_sectors);
}

void WriteMiniFat(const CfbLayout& l, std::uint8_t* head) {
  if (l.mini_fat_sectors == 0) return;
  std::uint8_t* mini_fat = SectorAt(head, l.first_mini_fat);
  const std::uint32_t entries = l.mini_fat_sectors * kEntriesPerSector;
  for (std::uint32_t s = 0; s < entries; ++s) put_u32_le(mini_fat + 4 * s, kFreeSect);
  WriteChain(mini_fat, 0, l.mini_sectors);
}

// Directory entry (128 bytes):
//   0 name, UTF-16 with terminating zero (64) | 64 name length in bytes with the zero
//  66 object type (1 storage, 2 stream, 5 root) | 67 colour (0 red, 1 black)
//  68 left sibling | 72 right sibling | 76 child | 80 CLSID (16) | 96 state bits
// 100 creation time (8) | 108 modification time (8) | 116 start sector | 120 size (8)
// An unused entry is all zero except its three links, which are NOSTREAM.
void WriteEntry(std::uint8_t* p, std::u16string_view name, std::uint8_t type, std::uint32_t child,
                std::uint32_t start, std::uint32_t size) {
  for (std::size_t i = 0; i < name.size(); ++i) put_u16_le(p + 2 * i, name[i]);
  put_u16_le(p + 64, static_cast<std::uint16_t>(2 * (name.size() + 1)));
  p[66] = type;
  p[67] = 1;
  put_u32_le(p + 68, kNoStream);
  put_u32_le(p + 72, kNoStream);
  put_u32_le(p + 76, child);
  put_u32_le(p + 116, start);
  put_u32_le(p + 120, size);
}

void WriteUnusedEntry(std::uint8_t* p) {
  put_u32_le(p + 68, kNoStream);
  put_u32_le(p + 72, kNoStream);
  put_u32_le(p + 76, kNoStream);
}

// Entry 0 is the root, which owns the mini stream; entry 1 is the stream, the root's only child.
void WriteDirectory(const CfbLayout& l, std::u16string_view name, std::uint8_t* head) {
  std::uint8_t* dir = SectorAt(head, l.directory_sector);
  const bool has_mini = l.in_mini_stream && l.data_sectors > 0;
  WriteEntry(dir, u"Root Entry", 5, 1, has_mini ? l.first_data : kEndOfChain,
             has_mini ? l.mini_sectors * kCfbMiniSectorSize : 0);
  std::uint32_t start = kEndOfChain;
  if (l.stream_size > 0) start = l.in_mini_stream ? 0 : l.first_data;
  WriteEntry(dir + kDirEntrySize, name, 2, kNoStream, start, l.stream_size);
  WriteUnusedEntry(dir + 2 * kDirEntrySize);
  WriteUnusedEntry(dir + 3 * kDirEntrySize);
}

}  // namespace

CfbLayout PlanCfbLayout(std::uint32_t stream_size) {
  CfbLayout l;
  l.stream_size = stream_size;
  l.in_mini_stream = stream_size < kCfbMiniStreamCutoff;
  if (l.in_mini_stream) {
    l.mini_sectors = CeilDiv(stream_size, kCfbMiniSectorSize);
    l.mini_fat_sectors = CeilDiv(l.mini_sectors, kEntriesPerSector);
    l.data_sectors = CeilDiv(l.mini_sectors * kCfbMiniSectorSize, kCfbSectorSize);
  } else {
    l.data_sectors = CeilDiv(stream_size, kCfbSectorSize);
  }
  // The FAT must also cover its own sectors and the DIFAT sectors.
  const std::uint32_t others = 1 + l.mini_fat_sectors + l.data_sectors;
  l.fat_sectors = CeilDiv(others, kEntriesPerSector);
  while (l.fat_sectors * kEntriesPerSector <
         others + l.fat_sectors + DifatSectorsFor(l.fat_sectors)) {
    ++l.fat_sectors;
  }
  l.difat_sectors = DifatSectorsFor(l.fat_sectors);
  l.directory_sector = l.fat_sectors + l.difat_sectors;
  l.first_mini_fat = l.directory_sector + 1;
  l.first_data = l.first_mini_fat + l.mini_fat_sectors;
  return l;
}

std::size_t CfbHeadSize(const CfbLayout& layout) {
  return static_cast<std::size_t>(kCfbSectorSize) * (1 + layout.first_data);
}

void WriteCfbHead(const CfbLayout& layout, std::u16string_view name, std::uint8_t* out) {
  WriteHeader(layout, out);
  WriteFat(layout, out);
  WriteDifat(layout, out);
  WriteDirectory(layout, name, out);
  WriteMiniFat(layout, out);
}

std::uint32_t CfbDataPadding(const CfbLayout& layout) {
  const std::uint32_t data_bytes = layout.data_sectors * kCfbSectorSize;
  return data_bytes - layout.stream_size;
}

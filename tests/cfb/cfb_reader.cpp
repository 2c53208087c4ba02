/*
 * Decodes a compound document held in memory and lists each broken rule it finds as a text in the
 * document's defects, carrying on where it can instead of stopping. Reader::Run fixes the order:
 * the header gives the counts, the DIFAT lists the FAT sectors, and the FAT lets the chains of the
 * directory, the mini FAT and the streams be followed. Along the way the steps claim their sectors
 * through Own, and the last step compares those claims with the FAT, so it must come after all the
 * others.
 */
#include "tests/cfb/cfb_reader.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

constexpr std::size_t kSector = 512;
constexpr std::size_t kMiniSector = 64;

// Both readers put the low byte first whatever the host's byte order: 09 00 gives 9.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool AllZero(const std::uint8_t* p, std::size_t n) {
  return std::all_of(p, p + n, [](std::uint8_t b) { return b == 0; });
}

std::string Hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", v);
  return buf;
}

class Reader {
 public:
  Reader(const std::vector<std::uint8_t>& file, CfbTestDocument* doc) : file_(file), doc_(*doc) {}

  void Run() {
    // The least a document needs is the header, one FAT sector and one directory sector, 1536
    // bytes. Anything else ends the run with this one defect, since later steps read whole
    // sectors.
    if (file_.size() < 3 * kSector || file_.size() % kSector != 0) {
      Defect("file size " + std::to_string(file_.size()) + " is not a whole number of sectors");
      return;
    }
    // The header fills the first 512 bytes and has no sector number, so a file of 1536 bytes has
    // sectors 0 and 1.
    sector_count_ = static_cast<std::uint32_t>(file_.size() / kSector - 1);
    owner_.assign(sector_count_, nullptr);
    ReadHeader();
    ReadDifat();
    ReadFat();
    ReadDirectory();
    ReadMiniFat();
    ReadStreams();
    CheckEverySectorOwned();
  }

 private:
  void Defect(const std::string& text) { doc_.defects.push_back(text); }

  // Sector 0 starts at offset 512, after the header. There is no range check here: the caller must
  // make sure that s is below sector_count_.
  const std::uint8_t* Sector(std::uint32_t s) const { return file_.data() + kSector * (s + 1); }

  // Claims a sector for one use; a second claim is a defect. A number beyond the file is only
  // reported, so callers test the range again before they read. The pointer in `what` is stored,
  // not copied, so it must be a string literal or live as long as the Reader.
  void Own(std::uint32_t s, const char* what) {
    if (s >= sector_count_) {
      Defect(std::string(what) + " uses sector " + Hex(s) + " beyond the file");
      return;
    }
    if (owner_[s] != nullptr) {
      Defect("sector " + std::to_string(s) + " used by " + owner_[s] + " and " + what);
    }
    owner_[s] = what;
  }

  void ReadHeader() {
    const std::uint8_t* p = file_.data();
    static const std::uint8_t kSig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (!std::equal(kSig, kSig + 8, p)) Defect("bad signature");
    CfbTestHeader& h = doc_.header;
    h.clsid_zero = AllZero(p + 8, 16);
    h.minor_version = U16(p + 24);
    h.major_version = U16(p + 26);
    h.byte_order = U16(p + 28);
    h.sector_shift = U16(p + 30);
    h.mini_sector_shift = U16(p + 32);
    if (!AllZero(p + 34, 6)) Defect("reserved header bytes not zero");
    h.directory_sectors = U32(p + 40);
    h.fat_sectors = U32(p + 44);
    h.first_directory = U32(p + 48);
    h.transaction = U32(p + 52);
    h.mini_cutoff = U32(p + 56);
    h.first_mini_fat = U32(p + 60);
    h.mini_fat_sectors = U32(p + 64);
    h.first_difat = U32(p + 68);
    h.difat_sectors = U32(p + 72);
    // The code works with fixed sizes of 512 (1 << 9) and 64 (1 << 6) bytes, so other shifts are
    // reported but not followed.
    if (h.sector_shift != 9 || h.mini_sector_shift != 6) Defect("unexpected sector shifts");
  }

  // Collects the sector numbers of the FAT: the first 109 from the header, which they fill up to
  // byte 512, the rest from the DIFAT chain.
  void ReadDifat() {
    const CfbTestHeader& h = doc_.header;
    const std::uint8_t* p = file_.data() + 76;
    for (std::uint32_t i = 0; i < 109; ++i) {
      const std::uint32_t v = U32(p + 4 * i);
      if (i < h.fat_sectors) {
        doc_.fat_sector_list.push_back(v);
      } else if (v != kTestFreeSect) {
        Defect("header DIFAT entry " + std::to_string(i) + " past the FAT is " + Hex(v));
      }
    }
    std::uint32_t next = h.first_difat;
    std::uint32_t seen = 0;
    while (next != kTestEndOfChain) {
      // A chain that loops never reaches ENDOFCHAIN, so the count of sectors seen ends it.
      if (next >= sector_count_ || seen > sector_count_) {
        Defect("DIFAT chain leaves the file at " + Hex(next));
        return;
      }
      Own(next, "DIFAT");
      difat_sectors_.push_back(next);
      const std::uint8_t* d = Sector(next);
      for (std::uint32_t i = 0; i < 127; ++i) {
        const std::uint32_t v = U32(d + 4 * i);
        // With 110 FAT sectors the header gives 109, the first entry here gives the last one, and
        // the other 126 must be free.
        if (doc_.fat_sector_list.size() < h.fat_sectors) {
          doc_.fat_sector_list.push_back(v);
        } else if (v != kTestFreeSect) {
          Defect("unused DIFAT entry is " + Hex(v));
        }
      }
      // The last of the 128 entries is not a FAT sector but the link to the next DIFAT sector.
      next = U32(d + 4 * 127);
      ++seen;
    }
    if (seen != h.difat_sectors) Defect("DIFAT chain length differs from the header count");
    if (doc_.fat_sector_list.size() != h.fat_sectors) Defect("DIFAT lists too few FAT sectors");
  }

  void ReadFat() {
    for (std::uint32_t s : doc_.fat_sector_list) {
      if (s >= sector_count_) {
        Defect("FAT sector " + Hex(s) + " beyond the file");
        continue;
      }
      Own(s, "FAT");
      const std::uint8_t* p = Sector(s);
      for (std::size_t i = 0; i < 128; ++i) doc_.fat.push_back(U32(p + 4 * i));
    }
    // One FAT sector describes 128 sectors, so a file with 129 needs two, and the 127 entries left
    // over must be free.
    if (doc_.fat.size() < sector_count_) Defect("FAT does not cover every sector");
    for (std::size_t s = sector_count_; s < doc_.fat.size(); ++s) {
      if (doc_.fat[s] != kTestFreeSect) Defect("FAT entry past the file end is not free");
    }
    // The marks are checked only once the whole FAT is loaded, because the entry for one FAT
    // sector may lie in another.
    for (std::uint32_t s : doc_.fat_sector_list) {
      if (s < doc_.fat.size() && doc_.fat[s] != kTestFatSect)
        Defect("FAT sector not marked FATSECT");
    }
    for (std::uint32_t s : difat_sectors_) {
      if (s < doc_.fat.size() && doc_.fat[s] != kTestDifSect)
        Defect("DIFAT sector not marked DIFSECT");
    }
  }

  // Follows a chain through table from first; every step must stay inside and end in ENDOFCHAIN.
  std::vector<std::uint32_t> Chain(const std::vector<std::uint32_t>& table, std::uint32_t first,
                                   const std::string& what) {
    std::vector<std::uint32_t> chain;
    std::uint32_t s = first;
    while (s != kTestEndOfChain) {
      // A sound chain visits an entry at most once, so one longer than the table must loop. The
      // part gathered so far is still returned. Its numbers fit the table but can lie past the
      // file, as the FAT may have more entries than the file has sectors.
      if (s >= table.size() || chain.size() > table.size()) {
        Defect(what + " chain broken at " + Hex(s));
        break;
      }
      chain.push_back(s);
      s = table[s];
    }
    return chain;
  }

  void ReadDirectory() {
    std::vector<std::uint32_t> chain = Chain(doc_.fat, doc_.header.first_directory, "directory");
    for (std::uint32_t s : chain) {
      Own(s, "directory");
      if (s >= sector_count_) continue;
      // A sector holds four entries of 128 bytes.
      for (int i = 0; i < 4; ++i) ReadEntry(Sector(s) + 128 * i);
    }
    if (doc_.entries.empty() || doc_.entries[0].type != 5) Defect("entry 0 is not the root");
  }

  // Unused entries are stored as well, because the left, right and child links are indexes into
  // doc_.entries.
  void ReadEntry(const std::uint8_t* p) {
    CfbTestEntry e;
    e.name_bytes = U16(p + 64);
    e.type = p[66];
    e.color = p[67];
    e.left = U32(p + 68);
    e.right = U32(p + 72);
    e.child = U32(p + 76);
    e.clsid_zero = AllZero(p + 80, 16);
    e.state_bits = U32(p + 96);
    e.times_zero = AllZero(p + 100, 16);
    e.start = U32(p + 116);
    e.size = U32(p + 120) | static_cast<std::uint64_t>(U32(p + 124)) << 32;
    if (e.type == 0) {
      // Apart from its three links, which must be NOSTREAM, an unused entry is zero throughout:
      // bytes 0 to 67 and 80 to 127.
      if (!AllZero(p, 68) || e.left != kTestNoStream || e.right != kTestNoStream ||
          e.child != kTestNoStream || !AllZero(p + 80, 48)) {
        Defect("unused directory entry not empty");
      }
    } else if (e.name_bytes < 2 || e.name_bytes > 64 || e.name_bytes % 2 != 0) {
      Defect("bad name length " + std::to_string(e.name_bytes));
    } else {
      // The length counts bytes and includes the terminator: "Root Entry" has 22, so 22 / 2 - 1
      // gives 10 units, and the 42 bytes after the terminator must be zero.
      const std::size_t units = e.name_bytes / 2 - 1;
      for (std::size_t i = 0; i < units; ++i)
        e.name.push_back(static_cast<char16_t>(U16(p + 2 * i)));
      if (U16(p + 2 * units) != 0) Defect("name not zero-terminated");
      if (!AllZero(p + 2 * units + 2, 64 - 2 * units - 2)) Defect("bytes after the name not zero");
    }
    doc_.entries.push_back(e);
  }

  void ReadMiniFat() {
    const CfbTestHeader& h = doc_.header;
    std::vector<std::uint32_t> chain = Chain(doc_.fat, h.first_mini_fat, "mini FAT");
    if (chain.size() != h.mini_fat_sectors) Defect("mini FAT chain length differs from the header");
    for (std::uint32_t s : chain) {
      Own(s, "mini FAT");
      if (s >= sector_count_) continue;
      for (std::size_t i = 0; i < 128; ++i) doc_.mini_fat.push_back(U32(Sector(s) + 4 * i));
    }
  }

  std::vector<std::uint8_t> ReadChainBytes(const std::vector<std::uint32_t>& chain,
                                           std::uint64_t size) {
    std::vector<std::uint8_t> out;
    out.reserve(chain.size() * kSector);
    for (std::uint32_t s : chain) {
      if (s < sector_count_) out.insert(out.end(), Sector(s), Sector(s) + kSector);
    }
    // Sectors are copied whole and the tail is cut off: 5000 bytes take 10 sectors, 5120 bytes, of
    // which the last 120 go. A short chain returns what it has.
    if (out.size() < size) {
      Defect("chain shorter than its size");
      return out;
    }
    out.resize(size);
    return out;
  }

  void ReadStreams() {
    if (doc_.entries.empty()) return;
    const CfbTestEntry& root = doc_.entries[0];
    // The root entry's start and size describe the mini stream, which must be loaded before
    // ReadStream can serve small streams from it.
    if (root.size > 0) {
      std::vector<std::uint32_t> chain = Chain(doc_.fat, root.start, "mini stream");
      for (std::uint32_t s : chain) Own(s, "mini stream");
      if (chain.size() != (root.size + kSector - 1) / kSector) Defect("mini stream chain length");
      mini_stream_ = ReadChainBytes(chain, root.size);
    } else if (root.start != kTestEndOfChain) {
      Defect("empty mini stream does not start at ENDOFCHAIN");
    }
    std::vector<bool> visited(doc_.entries.size(), false);
    CheckTree(root.child, visited, 0);
    // Starts at 1 because the root is the top of the tree and no link leads to it.
    for (std::size_t i = 1; i < doc_.entries.size(); ++i) {
      if (doc_.entries[i].type != 0 && !visited[i])
        Defect("entry " + std::to_string(i) + " not in the tree");
    }
    std::vector<bool> mini_used(doc_.mini_fat.size(), false);
    for (std::size_t i = 1; i < doc_.entries.size(); ++i) {
      const CfbTestEntry& e = doc_.entries[i];
      if (e.type == 2) doc_.streams[e.name] = ReadStream(e, mini_used);
    }
    // Only after all streams are read is it known which mini sectors are in use; the others must
    // be free.
    for (std::size_t i = 0; i < doc_.mini_fat.size(); ++i) {
      if (!mini_used[i] && doc_.mini_fat[i] != kTestFreeSect) Defect("orphan mini FAT entry");
    }
  }

  std::vector<std::uint8_t> ReadStream(const CfbTestEntry& e, std::vector<bool>& mini_used) {
    if (e.size == 0) {
      if (e.start != kTestEndOfChain) Defect("empty stream does not start at ENDOFCHAIN");
      return {};
    }
    // The cutoff itself belongs to the FAT: if the header says 4096, a stream of 4096 bytes takes
    // 8 full sectors, while one of 4095 takes 64 mini sectors.
    if (e.size >= doc_.header.mini_cutoff) {
      std::vector<std::uint32_t> chain = Chain(doc_.fat, e.start, "stream");
      for (std::uint32_t s : chain) Own(s, "stream");
      if (chain.size() != (e.size + kSector - 1) / kSector) Defect("stream chain length");
      return ReadChainBytes(chain, e.size);
    }
    std::vector<std::uint32_t> chain = Chain(doc_.mini_fat, e.start, "mini chain");
    if (chain.size() != (e.size + kMiniSector - 1) / kMiniSector) Defect("mini chain length");
    std::vector<std::uint8_t> out;
    for (std::uint32_t m : chain) {
      // Chain returns only indexes inside the mini FAT, and mini_used has the same size, so m
      // needs no range check here.
      if (mini_used[m]) Defect("mini sector used twice");
      mini_used[m] = true;
      // The mini sector must lie in the mini stream as a whole: number 2 needs at least 192 bytes.
      if ((m + 1) * kMiniSector > mini_stream_.size()) {
        Defect("mini sector beyond the mini stream");
        return out;
      }
      out.insert(out.end(), mini_stream_.begin() + m * kMiniSector,
                 mini_stream_.begin() + (m + 1) * kMiniSector);
    }
    // Cuts the unused end of the last mini sector; after a chain that was too short, already
    // reported above, it fills up with zeros.
    out.resize(e.size);
    return out;
  }

  // Walks a sibling tree: returns its black height, or -1 when a red-black rule is broken.
  int CheckTree(std::uint32_t id, std::vector<bool>& visited, int depth) {
    // A missing sibling counts as height 0, so a red leaf yields 0 and a black leaf 1.
    if (id == kTestNoStream) return 0;
    // The visited flags stop cycles and entries linked from two places, and the depth limit bounds
    // the recursion.
    if (id >= doc_.entries.size() || visited[id] || depth > 64) {
      Defect("bad directory link " + Hex(id));
      return -1;
    }
    visited[id] = true;
    const CfbTestEntry& e = doc_.entries[id];
    if (e.type == 0) Defect("link to an unused entry");
    if (e.color > 1) Defect("bad colour");
    for (std::uint32_t kid : {e.left, e.right}) {
      // NOSTREAM fails the size test and is skipped here; other links out of range are reported by
      // the recursive call.
      if (kid < doc_.entries.size() && e.color == 0 && doc_.entries[kid].color == 0) {
        Defect("red entry with a red child");
      }
    }
    // A storage's child is the top of a separate tree, so its height is not compared with the
    // siblings' and the result is dropped.
    if (e.type == 1) CheckTree(e.child, visited, depth + 1);
    if (e.type == 2 && e.child != kTestNoStream) Defect("stream with a child");
    const int l = CheckTree(e.left, visited, depth + 1);
    const int r = CheckTree(e.right, visited, depth + 1);
    if (l != r) Defect("unequal black heights");
    return l + (e.color == 1 ? 1 : 0);
  }

  void CheckEverySectorOwned() {
    for (std::uint32_t s = 0; s < sector_count_; ++s) {
      if (owner_[s] != nullptr) {
        // The FAT and the claims must agree both ways: a claimed sector may not be marked free,
        // and an unclaimed one must be.
        if (s < doc_.fat.size() && doc_.fat[s] == kTestFreeSect) Defect("used sector marked free");
        continue;
      }
      if (s < doc_.fat.size() && doc_.fat[s] != kTestFreeSect)
        Defect("orphan FAT chain at " + std::to_string(s));
      ++doc_.free_sectors_in_file;
    }
  }

  // Sector returns pointers into this buffer, so it must stay alive and unchanged during Run.
  const std::vector<std::uint8_t>& file_;
  CfbTestDocument& doc_;
  std::uint32_t sector_count_ = 0;
  std::vector<const char*> owner_;  // what each sector holds, null when nothing
  // Kept for ReadFat, which checks their marks; the FAT is not yet loaded when the DIFAT chain is
  // walked.
  std::vector<std::uint32_t> difat_sectors_;
  std::vector<std::uint8_t> mini_stream_;
};

}  // namespace

CfbTestDocument ReadCfbForTest(const std::vector<std::uint8_t>& file) {
  CfbTestDocument doc;
  Reader(file, &doc).Run();
  return doc;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  // Opening at the end makes tellg give the file size, so the position must go back to 0 before
  // the read. A file that cannot be opened gives an empty vector, which ReadCfbForTest reports as
  // a size defect.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The shared string table: every distinct cell text once, in order of first use, referred to by
// index from LABELSST cells. Its data are
//   total count (u32) | unique count (u32) | entries as long strings
// split into CONTINUE records at points of its own choosing: a piece ends before an entry when
// fewer than 12 bytes are left, and an entry cut across pieces repeats its option flags byte at
// the start of each continuation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xls/record.h"
#include "xls/strings.h"
#include "xls/text_lookup.h"

class XlsSstRecord : public XlsRecord {
 public:
  XlsSstRecord();

  // Empties the table and its lookups before the cells are registered again.
  void Reset();
  // Makes room in the entries for this many 8-bit and UTF-16 text cells, the most entries they
  // can make, before registering.
  void Reserve(std::size_t text_cells, std::size_t wtext_cells);
  // Registers one text cell and returns the index of its entry; equal texts of the same form
  // share an entry, an 8-bit and a UTF-16 text never do.
  std::uint32_t Register(std::string_view text);
  std::uint32_t Register(std::u16string_view text);
  // Hints that these texts will be registered next: a lookup in a large table waits for memory.
  void Prefetch(std::string_view text) const;
  void Prefetch(std::u16string_view text) const;
  // Whether a prefetch pass pays: only a large lookup waits for memory.
  bool PrefetchPays() const { return text_index_.IsLarge() || wtext_index_.IsLarge(); }
  // Frees the lookups once every cell is registered; the entries stay.
  void ReleaseLookups();

  std::uint32_t Write(std::uint8_t* out) override;
  // Recomputes the split points as well.
  std::uint32_t DataSize() override;

  std::uint32_t TotalCount() const { return total_count_; }
  std::uint32_t UniqueCount() const { return static_cast<std::uint32_t>(entries_.size()); }

 private:
  // One entry, as the long string it is written as: its characters lie in the arena of its form
  // (texts_ or wtexts_) from first on, count characters long.
  struct Entry {
    std::uint32_t first;
    std::uint16_t count;
    std::uint8_t flags;

    bool IsUtf16() const { return (flags & kStringFlagsUtf16) != 0; }
    std::uint32_t CharacterBytes() const { return IsUtf16() ? 2u * count : count; }
  };

  std::string_view TextOf(std::uint32_t e) const {
    return {texts_.data() + entries_[e].first, entries_[e].count};
  }
  std::u16string_view WTextOf(std::uint32_t e) const {
    return {wtexts_.data() + entries_[e].first, entries_[e].count};
  }
  // Writes count character bytes of the entry, from byte done of its characters on, at out.
  void WriteCharacterBytes(const Entry& entry, std::uint32_t done, std::uint32_t count,
                           std::uint8_t* out) const;

  std::uint32_t total_count_ = 0;
  // Every entry's characters in one block per form instead of a string of its own each: a table
  // of thousands of short texts costs a few allocations, and its entries stay 8 bytes each.
  std::vector<Entry> entries_;
  std::string texts_;
  std::u16string wtexts_;
  // Exact-match lookups, one per form. Hashed rather than ordered: the entries and their order
  // are the same, and a lookup costs one hash instead of a logarithmic number of comparisons.
  XlsTextLookup<char> text_index_;
  XlsTextLookup<char16_t> wtext_index_;
};

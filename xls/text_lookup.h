// Finds the shared-string entry that holds a text, for one form (8-bit or UTF-16) of text.
//
// An open-addressing hash table of entry numbers: the texts themselves stay in the entries, so
// registering a new text stores no second copy of it, and a lookup compares whole texts only
// when their hashes agree. The hash is this table's own (Hash below): on the texts of a contacts
// sheet (a thousand short names) the shared strings are built in 0.43 ms with it against 0.50 ms
// with std::hash (bench_xls_writer, StreamOnly/ContactsSheet); on 650,000 distinct texts of
// 65536 rows it is 10 to 20 % slower. Nothing outside the table sees a hash.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

template <typename Char>
class XlsTextLookup {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  // The 32-bit hash a text is filed under; different texts may share one. Cell texts are short,
  // so the bytes are taken a word at a time (the last word overlapping the one before) and mixed
  // by multiplication; the low bits, which pick the slot, depend on every byte.
  static std::uint32_t Hash(std::basic_string_view<Char> text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size() * sizeof(Char);
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) h = Mix(h ^ Word<8>(p + i));
      h = Mix(h ^ Word<8>(p + n - 8));
    } else if (n >= 4) {
      h = Mix(h ^ (Word<4>(p) << 32 | Word<4>(p + n - 4)));
    } else if (n > 0) {
      h = Mix(h ^ (std::uint64_t{p[0]} << 16 | std::uint64_t{p[n / 2]} << 8 | p[n - 1]));
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
  }

  // The entry holding text; when there is none, the one new_entry() makes (it returns the new
  // entry's number), filed for later lookups. text_of(entry) gives an entry's text.
  template <typename TextOf, typename NewEntry>
  std::uint32_t FindOrAdd(std::basic_string_view<Char> text, const TextOf& text_of,
                          const NewEntry& new_entry) {
    const std::uint32_t hash = Hash(text);  // once for the lookup and the new entry
    const std::uint32_t found = Find(text, hash, text_of);
    if (found != kNone) return found;
    const std::uint32_t entry = new_entry();
    Add(hash, entry);
    return entry;
  }

  // Whether the table is large enough to wait for memory on a lookup, beyond what the nearer
  // caches hold; a smaller one is better looked up without a prefetch pass.
  bool IsLarge() const { return slots_.size() * sizeof(Slot) > kLargeBytes; }

  // Starts loading the part of the table where Find(text) will look, so that a run of lookups
  // waits for memory once instead of once each.
  void Prefetch(std::basic_string_view<Char> text) const {
    if (slots_.empty()) return;
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(&slots_[Hash(text) & Mask()]);
#endif
  }

  void Clear() {
    slots_.clear();
    slots_.shrink_to_fit();
    count_ = 0;
  }

 private:
  // The entry holding text, whose Hash is hash, or kNone.
  template <typename TextOf>
  std::uint32_t Find(std::basic_string_view<Char> text, std::uint32_t hash,
                     const TextOf& text_of) const {
    if (slots_.empty()) return kNone;
    for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
      const Slot& slot = slots_[i];
      if (slot.entry == kNone) return kNone;
      if (slot.hash == hash && text_of(slot.entry) == text) return slot.entry;
    }
  }

  // Records that entry holds the text of this Hash, which Find did not find.
  void Add(std::uint32_t hash, std::uint32_t entry) {
    if (4 * (count_ + 1) > 3 * slots_.size()) Grow();
    Place({hash, entry});
    ++count_;
  }

  static constexpr std::size_t kLargeBytes = 256 * 1024;

  // Bytes bytes from p as one host-order number: only this process ever compares the hashes.
  template <std::size_t bytes>
  static std::uint64_t Word(const unsigned char* p) {
    if constexpr (bytes == 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      return w;
    } else {
      std::uint32_t w;
      std::memcpy(&w, p, 4);
      return w;
    }
  }
  static std::uint64_t Mix(std::uint64_t h) {
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
  }

  struct Slot {
    std::uint32_t hash;
    std::uint32_t entry;
  };

  std::size_t Mask() const { return slots_.size() - 1; }

  void Place(Slot slot) {
    std::size_t i = slot.hash & Mask();
    while (slots_[i].entry != kNone) i = (i + 1) & Mask();
    slots_[i] = slot;
  }

  // The table stays a power of two in size and at most three quarters full: linear probing stays
  // within a cache line or two, and a smaller table misses the cache less often.
  void Grow() { Resize(slots_.empty() ? 64 : 2 * slots_.size()); }

  void Resize(std::size_t size) {
    std::vector<Slot> old(size, Slot{0, kNone});
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.entry != kNone) Place(slot);
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

#include "xls/sst_record.h"

#include "xls/byte_writer.h"

namespace {

constexpr std::uint32_t kSstHeaderSize = 8;     // total count, unique count
constexpr std::uint32_t kStringHeaderSize = 3;  // character count, option flags
// A piece ends before an entry when less room than this is left in it.
constexpr std::uint32_t kMinRoomForCut = 12;

}  // namespace

XlsSstRecord::XlsSstRecord() : XlsRecord(0x00FC, kSstHeaderSize) {}

void XlsSstRecord::Reset() {
  total_count_ = 0;
  entries_.clear();
  split_points_.clear();
  text_index_.Clear();
  wtext_index_.Clear();
}

std::uint32_t XlsSstRecord::Register(std::string_view text) {
  ++total_count_;
  text = text.substr(0, XlsLongString::kMaxCount);  // as the entry would store it
  const auto text_of = [this](std::uint32_t e) { return std::string_view(entries_[e].Text()); };
  std::uint32_t entry = text_index_.Find(text, text_of);
  if (entry != XlsTextLookup<char>::kNone) return entry;
  entry = UniqueCount();
  entries_.emplace_back().Set(text);
  text_index_.Add(text, entry);
  return entry;
}

std::uint32_t XlsSstRecord::Register(std::u16string_view text) {
  ++total_count_;
  text = text.substr(0, XlsLongString::kMaxCount);
  const auto text_of = [this](std::uint32_t e) { return std::u16string_view(entries_[e].WText()); };
  std::uint32_t entry = wtext_index_.Find(text, text_of);
  if (entry != XlsTextLookup<char16_t>::kNone) return entry;
  entry = UniqueCount();
  entries_.emplace_back().Set(text);
  wtext_index_.Add(text, entry);
  return entry;
}

void XlsSstRecord::ReleaseLookups() {
  text_index_.Clear();
  wtext_index_.Clear();
}

// Places the entries one after another in pieces of at most 8224 bytes. p is the data placed so
// far, limit the data offset where the current piece ends.
std::uint32_t XlsSstRecord::DataSize() {
  split_points_.clear();
  std::uint32_t p = kSstHeaderSize;
  std::uint32_t limit = kMaxRecordData;
  for (const XlsLongString& entry : entries_) {
    const std::uint32_t n = kStringHeaderSize + entry.CharacterBytes();
    if (p + n <= limit) {
      p += n;
      continue;
    }
    if (limit - p < kMinRoomForCut) {
      // The entry starts a new CONTINUE record with its own header.
      split_points_.push_back(p);
      limit = p + kMaxRecordData;
      if (p + n <= limit) {
        p += n;
        continue;
      }
    }
    // The entry is cut. A UTF-16 entry keeps an even number of character bytes in front of the
    // cut, so only whole units are split across records.
    const bool utf16 = entry.IsUtf16();
    const std::uint32_t cut = (utf16 && (limit - p) % 2 == 0) ? limit - 1 : limit;
    split_points_.push_back(cut);
    // Each continuation starts with the entry's option flags byte.
    const std::uint32_t capacity = utf16 ? kMaxRecordData - 2 : kMaxRecordData - 1;
    std::uint32_t m = p + n - cut;
    std::uint32_t s = cut;
    while (m > capacity) {
      s += 1 + capacity;
      split_points_.push_back(s);
      m -= capacity;
    }
    p = s + 1 + m;
    limit = s + kMaxRecordData;
  }
  data_size_ = p;
  return data_size_;
}

std::uint32_t XlsSstRecord::Write(std::uint8_t* out) {
  std::uint8_t* d = PrepareData();
  put_u32_le(d, total_count_);
  put_u32_le(d + 4, UniqueCount());
  std::uint32_t q = kSstHeaderSize;
  std::size_t next = 0;  // first split point not yet passed
  for (const XlsLongString& entry : entries_) {
    // A split point at the start of an entry needs no extra byte.
    while (next < split_points_.size() && split_points_[next] <= q) ++next;
    put_u16_le(d + q, static_cast<std::uint16_t>(entry.Count()));
    put_u8(d + q + 2, entry.Flags());
    q += kStringHeaderSize;
    std::uint32_t done = 0;
    std::uint32_t left = entry.CharacterBytes();
    // Every split point strictly inside the characters gets the option flags byte.
    while (next < split_points_.size() && split_points_[next] < q + left) {
      const std::uint32_t before = split_points_[next] - q;
      entry.WriteCharacterBytes(d + q, done, before);
      done += before;
      left -= before;
      q += before;
      put_u8(d + q, entry.Flags());
      ++q;
      ++next;
    }
    entry.WriteCharacterBytes(d + q, done, left);
    q += left;
  }
  return XlsRecord::Write(out);
}

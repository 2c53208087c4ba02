#include "xls/sst_record.h"

#include <cstring>

#include "base/little_endian.h"

namespace {

constexpr std::uint32_t kSstHeaderSize = 8;     // total count, unique count
constexpr std::uint32_t kStringHeaderSize = 3;  // character count, option flags
// A piece ends before an entry when less room than this is left in it.
constexpr std::uint32_t kMinRoomForCut = 12;

// Places the data bytes straight into the stream, each piece behind its own record header: data
// offset q of piece k lands behind k + 1 headers. Every write must lie within the current piece.
class XlsPieceCursor {
 public:
  XlsPieceCursor(std::uint8_t* out, std::uint16_t type, std::uint32_t size,
                 const std::vector<std::uint32_t>& splits)
      : out_(out), size_(size), splits_(splits) {
    PutHeader(out, type, 0);
    base_ = out + kRecordHeaderSize;
  }

  std::uint8_t* At(std::uint32_t q) const { return base_ + q; }
  bool NextSplitBefore(std::uint32_t end) const {
    return next_ < splits_.size() && splits_[next_] < end;
  }
  std::uint32_t NextSplit() const { return splits_[next_]; }
  void StartPiecesUpTo(std::uint32_t q) {
    while (NextSplitBefore(q + 1)) StartPiece();
  }
  // Writes the CONTINUE header of the piece that begins at the next split point.
  void StartPiece() {
    const std::uint32_t start = splits_[next_++];
    PutHeader(base_ + start, kContinueRecordType, start);
    base_ += kRecordHeaderSize;
  }
  // Bytes written in all.
  std::uint32_t End() const { return static_cast<std::uint32_t>(base_ + size_ - out_); }

 private:
  // A header whose length runs from start to the next split point or the end of the data.
  void PutHeader(std::uint8_t* at, std::uint16_t type, std::uint32_t start) const {
    const std::uint32_t end = next_ < splits_.size() ? splits_[next_] : size_;
    put_u16_le(at, type);
    put_u16_le(at + 2, static_cast<std::uint16_t>(end - start));
  }

  std::uint8_t* out_;
  std::uint8_t* base_ = nullptr;
  std::uint32_t size_;
  const std::vector<std::uint32_t>& splits_;
  std::size_t next_ = 0;  // first split point whose piece has not begun
};

}  // namespace

XlsSstRecord::XlsSstRecord() : XlsRecord(0x00FC, kSstHeaderSize) {}

void XlsSstRecord::Reset() {
  total_count_ = 0;
  entries_.clear();
  texts_.clear();
  wtexts_.clear();
  split_points_.clear();
  text_index_.Clear();
  wtext_index_.Clear();
}

void XlsSstRecord::Reserve(std::size_t text_cells, std::size_t wtext_cells) {
  // The lookups grow with the distinct texts instead: sized for every text cell, a table of
  // repeating texts is mostly empty slots to fill and to miss the cache on.
  entries_.reserve(text_cells + wtext_cells);
}

std::uint32_t XlsSstRecord::Register(std::string_view text) {
  ++total_count_;
  text = text.substr(0, XlsLongString::kMaxCount);  // as the entry would store it
  const auto text_of = [this](std::uint32_t e) { return TextOf(e); };
  return text_index_.FindOrAdd(text, text_of, [&] {
    const std::uint32_t entry = UniqueCount();
    entries_.push_back({static_cast<std::uint32_t>(texts_.size()),
                        static_cast<std::uint16_t>(text.size()), kStringFlagsCompressed});
    texts_.append(text);
    return entry;
  });
}

std::uint32_t XlsSstRecord::Register(std::u16string_view text) {
  ++total_count_;
  text = text.substr(0, XlsLongString::kMaxCount);
  const auto text_of = [this](std::uint32_t e) { return WTextOf(e); };
  return wtext_index_.FindOrAdd(text, text_of, [&] {
    const std::uint32_t entry = UniqueCount();
    entries_.push_back({static_cast<std::uint32_t>(wtexts_.size()),
                        static_cast<std::uint16_t>(text.size()), kStringFlagsUtf16});
    wtexts_.append(text);
    return entry;
  });
}

void XlsSstRecord::Prefetch(std::string_view text) const {
  text_index_.Prefetch(text.substr(0, XlsLongString::kMaxCount));
}

void XlsSstRecord::Prefetch(std::u16string_view text) const {
  wtext_index_.Prefetch(text.substr(0, XlsLongString::kMaxCount));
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
  for (const Entry& entry : entries_) {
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
  XlsPieceCursor piece(out, type_, DataSize(), split_points_);
  put_u32_le(piece.At(0), total_count_);
  put_u32_le(piece.At(4), UniqueCount());
  std::uint32_t q = kSstHeaderSize;
  for (const Entry& entry : entries_) {
    // A split point at the start of an entry needs no extra byte.
    piece.StartPiecesUpTo(q);
    put_u16_le(piece.At(q), entry.count);
    put_u8(piece.At(q + 2), entry.flags);
    q += kStringHeaderSize;
    std::uint32_t done = 0;
    std::uint32_t left = entry.CharacterBytes();
    // Every split point strictly inside the characters gets the option flags byte.
    while (piece.NextSplitBefore(q + left)) {
      const std::uint32_t before = piece.NextSplit() - q;
      WriteCharacterBytes(entry, done, before, piece.At(q));
      done += before;
      left -= before;
      q += before;
      piece.StartPiece();
      put_u8(piece.At(q), entry.flags);
      ++q;
    }
    WriteCharacterBytes(entry, done, left, piece.At(q));
    q += left;
  }
  return piece.End();
}

void XlsSstRecord::WriteCharacterBytes(const Entry& entry, std::uint32_t done, std::uint32_t count,
                                       std::uint8_t* out) const {
  if (entry.IsUtf16()) {
    const char16_t* units = wtexts_.data() + entry.first + done / 2;
    for (std::uint32_t i = 0; i < count / 2; ++i) put_u16_le(out + 2 * i, units[i]);
  } else if (count > 0) {
    std::memcpy(out, texts_.data() + entry.first + done, count);
  }
}

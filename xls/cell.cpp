#include "xls/cell.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "base/utf8.h"

namespace {

// Length of a zero-terminated text, stopping at the cell's limit. memchr reads no further than
// the terminator it finds.
std::size_t BoundedLength(const char* text) {
  // A null result means no terminator among the first kXlsMaxCellText bytes, so the text is cut at
  // that length.
  const void* end = std::memchr(text, 0, static_cast<std::size_t>(kXlsMaxCellText));
  return end ? static_cast<std::size_t>(static_cast<const char*>(end) - text)
             : static_cast<std::size_t>(kXlsMaxCellText);
}

std::size_t BoundedLength(const char16_t* text) {
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(kXlsMaxCellText) && text[n] != 0) ++n;
  return n;
}

// Eight bytes at a time: cell texts are short, and most of them are ASCII.
bool IsAscii(const char* text, std::size_t n) {
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text + i, 8);
    any |= word;
  }
  for (; i < n; ++i) any |= static_cast<unsigned char>(text[i]);
  return (any & 0x8080808080808080ull) == 0;
}

// Copies the bytes instead of casting the pointer, because the cell is made of single bytes and
// promises no alignment for a wider value.
template <typename T>
T Load(const std::uint8_t* at) {
  T v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

template <typename T>
void Store(std::uint8_t* at, T v) {
  std::memcpy(at, &v, sizeof v);
}

}  // namespace

XlsCell::XlsCell(const XlsCell& other) { CopyFrom(other); }

XlsCell& XlsCell::operator=(const XlsCell& other) {
  // Without this check Clear would destroy the value that is about to be copied.
  if (this != &other) {
    Clear();
    CopyFrom(other);
  }
  return *this;
}

// Takes the other's value as it is, heap block included, and leaves the other empty.
XlsCell::XlsCell(XlsCell&& other) noexcept
    : kind_(other.kind_), inline_bytes_(other.inline_bytes_) {
  // The old address stays in other.value_, but an Empty kind makes OnHeap false, so the block has
  // one owner and is freed once.
  std::memcpy(value_, other.value_, kInlineBytes);
  other.kind_ = XlsCellKind::Empty;
}

XlsCell& XlsCell::operator=(XlsCell&& other) noexcept {
  if (this != &other) {
    Clear();
    kind_ = other.kind_;
    inline_bytes_ = other.inline_bytes_;
    std::memcpy(value_, other.value_, kInlineBytes);
    other.kind_ = XlsCellKind::Empty;
  }
  return *this;
}

// The inline branch overwrites value_ without freeing anything, so the cell must own no block on
// entry. The constructor starts empty and the assignment clears first.
void XlsCell::CopyFrom(const XlsCell& other) {
  if (!other.OnHeap()) {
    kind_ = other.kind_;
    inline_bytes_ = other.inline_bytes_;
    std::memcpy(value_, other.value_, kInlineBytes);
    return;
  }
  const std::uint8_t* bytes = other.TextData();
  StoreText(other.kind_, other.TextBytes(),
            [&](std::uint8_t* out) { std::memcpy(out, bytes, other.TextBytes()); });
}

template <typename Fill>
void XlsCell::StoreText(XlsCellKind kind, std::size_t count, const Fill& fill) {
  // Filled before the old text goes, so that a copy from this very cell stays intact. The staging
  // room is a whole cell wide, so that a vectorised fill never looks like an overrun.
  if (count <= kInlineBytes) {
    // Bytes past count stay zero, as all 14 are copied into the cell.
    alignas(16) std::uint8_t staged[sizeof(XlsCell)] = {};
    fill(staged);
    Clear();
    std::memcpy(value_, staged, kInlineBytes);
    inline_bytes_ = static_cast<std::uint8_t>(count);
  } else {
    // If the allocation throws, the cell still holds its old value, since Clear comes later.
    auto* block = new std::uint8_t[count];
    fill(block);
    Clear();
    // The count needs 32 bits: the longest wide text takes 2 * 65536 = 131072 bytes.
    Store(value_ + kWordAt, static_cast<std::uint32_t>(count));
    Store(value_ + kWideAt, block);
    inline_bytes_ = 0;
  }
  kind_ = kind;
}

void XlsCell::SetInt(std::int32_t value) {
  // Clearing comes first because the new value may overwrite the address of a heap block.
  Clear();
  kind_ = XlsCellKind::Integer;
  Store(value_ + kWordAt, value);
}

void XlsCell::SetDouble(double value) {
  Clear();
  kind_ = XlsCellKind::Double;
  Store(value_ + kWideAt, value);
}

void XlsCell::SetText(const char* text) {
  const std::size_t n = text ? BoundedLength(text) : 0;
  if (n == 0) {
    Clear();
    return;
  }
  if (!IsAscii(text, n)) return n <= kShortText ? SetShortUtf8Text(text, n) : SetUtf8Text(text);
  StoreNarrow(text, n);
}

// SetUtf8Text for a text of n <= kShortText bytes (every name): decoded on the stack, with no
// allocation. UTF-8 never has fewer bytes than its UTF-16 has units, so both buffers suffice.
void XlsCell::SetShortUtf8Text(const char* text, std::size_t n) {
  const std::string_view view(text, n);
  char16_t wide[kShortText + 1];
  char narrow[kShortText + 1];
  std::size_t units = 0;
  bool fitsEightBits = true;
  for (std::size_t at = 0; at < n;) {
    char32_t c = 0;
    if (!NextUtf8Char(view, &at, &c)) return StoreNarrow(text, n);
    fitsEightBits = fitsEightBits && c <= 0xFF;
    if (c < 0x10000) {
      narrow[units] = static_cast<char>(c);
      wide[units++] = static_cast<char16_t>(c);
    } else {
      wide[units++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      wide[units++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  if (!fitsEightBits) {
    wide[units] = 0;
    return SetWText(wide);
  }
  narrow[units] = '\0';
  StoreNarrow(narrow, units);
}

// A text with bytes above 0x7F: UTF-8 whose characters all fit 8 bits takes the 8-bit form (one
// byte per character), other UTF-8 the 16-bit form; bytes that are not UTF-8 stay as they are,
// each read as the character of its value.
void XlsCell::SetUtf8Text(const char* text) {
  std::u16string wide;
  if (!Utf8ToUtf16(text, &wide)) return StoreNarrow(text, BoundedLength(text));
  std::string narrow;
  narrow.reserve(wide.size());
  for (const char16_t unit : wide) {
    if (unit > 0xFF) return SetWText(wide.c_str());
    narrow.push_back(static_cast<char>(unit));
  }
  StoreNarrow(narrow.c_str(), BoundedLength(narrow.c_str()));
}

void XlsCell::StoreNarrow(const char* text, std::size_t n) {
  // The common case, a short text from elsewhere than this cell: written in place, unstaged.
  const auto from = reinterpret_cast<std::uintptr_t>(text);
  const auto self = reinterpret_cast<std::uintptr_t>(this);
  if (n < kInlineBytes && !OnHeap() && (from + n < self || from >= self + sizeof(XlsCell))) {
    std::memset(value_, 0, kInlineBytes);
    std::memcpy(value_, text, n);
    inline_bytes_ = static_cast<std::uint8_t>(n + 1);
    kind_ = XlsCellKind::Text;
    return;
  }
  StoreText(XlsCellKind::Text, n + 1, [&](std::uint8_t* out) {
    std::memcpy(out, text, n);
    out[n] = 0;
  });
}

void XlsCell::SetWText(const char16_t* text) {
  const std::size_t n = text ? BoundedLength(text) : 0;
  if (n == 0) {
    Clear();
    return;
  }
  // Six units need 2 * 7 = 14 bytes and stay inline; seven need 16 and go to the heap.
  StoreText(XlsCellKind::WideText, 2 * (n + 1), [&](std::uint8_t* out) {
    for (std::size_t i = 0; i < n; ++i) {
      out[2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
      out[2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
    out[2 * n] = 0;
    out[2 * n + 1] = 0;
  });
}

void XlsCell::Clear() {
  // The block must go before the fields below are reset, because OnHeap and the address are read
  // from them.
  if (OnHeap()) delete[] Load<std::uint8_t*>(value_ + kWideAt);
  kind_ = XlsCellKind::Empty;
  inline_bytes_ = 0;
  std::memset(value_, 0, kInlineBytes);
}

std::size_t XlsCell::TextBytes() const {
  if (!HasText()) return 0;
  return inline_bytes_ != 0 ? inline_bytes_ : Load<std::uint32_t>(value_ + kWordAt);
}

const std::uint8_t* XlsCell::TextData() const {
  return OnHeap() ? Load<const std::uint8_t*>(value_ + kWideAt) : value_;
}

std::int32_t XlsCell::GetInt() const {
  if (kind_ == XlsCellKind::Integer) return Load<std::int32_t>(value_ + kWordAt);
  const double f = GetDouble();
  if (kind_ != XlsCellKind::Double || std::isnan(f)) return 0;
  // Truncated toward zero; values beyond the 32-bit range saturate instead of being undefined.
  const double t = std::trunc(f);
  // Both limits are exact as doubles, and the comparisons also catch infinities, so the cast below
  // stays in range: 3e9 gives 2147483647, and -3.9 gives -3.
  if (t <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (t >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(t);
}

double XlsCell::GetDouble() const {
  if (kind_ == XlsCellKind::Double) return Load<double>(value_ + kWideAt);
  if (kind_ == XlsCellKind::Integer) return Load<std::int32_t>(value_ + kWordAt);
  return 0.0;
}

std::int32_t XlsCell::TextLength() const {
  const auto bytes = static_cast<std::int32_t>(TextBytes());
  if (kind_ == XlsCellKind::Text) return bytes - 1;
  // Three units are stored as 8 bytes with the terminator, and 8 / 2 - 1 = 3.
  if (kind_ == XlsCellKind::WideText) return bytes / 2 - 1;
  return 0;
}

bool XlsCell::CopyText(char* out) const {
  if (kind_ != XlsCellKind::Text || out == nullptr) return false;
  const std::uint8_t* bytes = TextData();
  // The count includes the terminator, so out receives it too.
  for (std::size_t i = 0, n = TextBytes(); i < n; ++i) out[i] = static_cast<char>(bytes[i]);
  return true;
}

std::string_view XlsCell::TextView() const {
  if (kind_ != XlsCellKind::Text) return {};
  return {reinterpret_cast<const char*>(TextData()), TextBytes() - 1};
}

bool XlsCell::CopyWText(char16_t* out) const {
  if (kind_ != XlsCellKind::WideText || out == nullptr) return false;
  const std::uint8_t* bytes = TextData();
  for (std::size_t i = 0, n = TextBytes() / 2; i < n; ++i) {
    out[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return true;
}

/*
 * Keeps a cell's text as raw bytes, in the object when they fit and in an owned heap block
 * otherwise. Both Assign forms and copy assignment go through Store, while a move takes over the
 * bytes or the block directly. The byte count alone tells which union member is live, so it must
 * change in step with the store. Which character form was stored is not recorded: the caller has
 * to pick the matching CopyTo.
 */
#include "xls/cell_text.h"

#include <cstring>
#include <utility>

template <typename Fill>
void XlsCellText::Store(std::size_t count, const Fill& fill) {
  // Filled before the old store goes, so that a copy from this very store stays intact.
  if (count <= kInlineBytes) {
    std::uint8_t staged[kInlineBytes] = {};
    fill(staged);
    Release();
    std::memcpy(inline_, staged, kInlineBytes);
  } else {
    // Allocated before Release, so a failed allocation leaves the old text in place.
    auto* block = new std::uint8_t[count];
    fill(block);
    Release();
    heap_ = block;
  }
  // Set last, because Release needs the old count to decide whether there is a block to delete,
  // and then zeroes it.
  bytes_ = static_cast<std::uint32_t>(count);
}

void XlsCellText::Assign(const char* text, std::size_t n) {
  Store(n + 1, [&](std::uint8_t* out) {
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(text[i]);
    out[n] = 0;
  });
}

void XlsCellText::Assign(const char16_t* text, std::size_t n) {
  // The zero takes two bytes, so seven units fill the 16 inline bytes exactly and eight go to the
  // heap.
  Store(2 * (n + 1), [&](std::uint8_t* out) {
    for (std::size_t i = 0; i < n; ++i) {
      out[2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
      out[2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
    out[2 * n] = 0;
    out[2 * n + 1] = 0;
  });
}

void XlsCellText::CopyTo(char* out) const {
  const std::uint8_t* bytes = Bytes();
  for (std::size_t i = 0; i < bytes_; ++i) out[i] = static_cast<char>(bytes[i]);
}

void XlsCellText::CopyTo(char16_t* out) const {
  const std::uint8_t* bytes = Bytes();
  for (std::size_t i = 0; i < bytes_ / 2; ++i) {
    out[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
}

void XlsCellText::Release() {
  if (!IsInline()) delete[] heap_;
  bytes_ = 0;
  std::memset(inline_, 0, kInlineBytes);
}

XlsCellText::~XlsCellText() { Release(); }

XlsCellText::XlsCellText(const XlsCellText& other) { *this = other; }

XlsCellText& XlsCellText::operator=(const XlsCellText& other) {
  if (this == &other) return *this;
  const std::uint8_t* bytes = other.Bytes();
  Store(other.bytes_, [&](std::uint8_t* out) { std::memcpy(out, bytes, other.bytes_); });
  return *this;
}

XlsCellText::XlsCellText(XlsCellText&& other) noexcept { *this = std::move(other); }

// Takes the other's store as it is, heap block included, and leaves the other empty.
XlsCellText& XlsCellText::operator=(XlsCellText&& other) noexcept {
  if (this == &other) return *this;
  Release();
  bytes_ = other.bytes_;
  if (IsInline()) {
    std::memcpy(inline_, other.inline_, kInlineBytes);
  } else {
    heap_ = other.heap_;
    // With a count of 0 the other looks inline, so its Release below does not delete the block
    // that now belongs here.
    other.bytes_ = 0;
  }
  other.Release();
  return *this;
}

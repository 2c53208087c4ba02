// The text of a cell with its terminating zero, in one of two forms: 8-bit bytes or UTF-16 units.
//
// Most cell texts are a few characters long, so up to kInlineBytes bytes live in the object itself
// and only longer texts take a heap block. UTF-16 units are kept as two bytes each, low byte
// first, so that both forms share one byte store.
#pragma once

#include <cstddef>
#include <cstdint>

class XlsCellText {
 public:
  static constexpr std::size_t kInlineBytes = 16;

  XlsCellText() = default;
  ~XlsCellText();
  XlsCellText(const XlsCellText& other);
  XlsCellText& operator=(const XlsCellText& other);
  XlsCellText(XlsCellText&& other) noexcept;
  XlsCellText& operator=(XlsCellText&& other) noexcept;

  // Stores n characters and a terminating zero.
  void Assign(const char* text, std::size_t n);
  void Assign(const char16_t* text, std::size_t n);
  void Clear() {
    if (bytes_ != 0) Release();
  }

  // Bytes held, terminating zero included; 0 when there is no text.
  std::size_t ByteCount() const { return bytes_; }
  // Copies the characters and the terminating zero out in the form they were stored in.
  void CopyTo(char* out) const;
  void CopyTo(char16_t* out) const;

 private:
  bool IsInline() const { return bytes_ <= kInlineBytes; }
  const std::uint8_t* Bytes() const { return IsInline() ? inline_ : heap_; }
  // Replaces the store by the bytes that fill(destination) writes, count bytes in all.
  template <typename Fill>
  void Store(std::size_t count, const Fill& fill);
  void Release();

  std::uint32_t bytes_ = 0;
  union {
    std::uint8_t inline_[kInlineBytes] = {};
    std::uint8_t* heap_;
  };
};

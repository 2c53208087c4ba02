// One cell of a worksheet grid: empty, a number, or a text in 8-bit or UTF-16 form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class XlsCellKind : std::uint8_t { Empty, Integer, Double, Text, WideText };

// Longest text a cell keeps, in bytes or UTF-16 units: the shared string table counts characters
// in 16 bits, so longer texts are cut here, and every later stage sees the length it writes.
inline constexpr std::int32_t kXlsMaxCellText = 65535;

// A full sheet holds 16.7 million cells, so a cell is 16 bytes: its kind, then one value that
// shares the same bytes. A text of up to kInlineBytes bytes (terminating zero included; UTF-16
// units take two bytes each, low byte first) lives in the cell itself; a longer one in a heap
// block that the cell owns, its byte count and address kept in the cell.
class XlsCell {
 public:
  static constexpr std::size_t kInlineBytes = 14;

  XlsCell() = default;
  ~XlsCell() { Clear(); }
  XlsCell(const XlsCell& other);
  XlsCell& operator=(const XlsCell& other);
  XlsCell(XlsCell&& other) noexcept;
  XlsCell& operator=(XlsCell&& other) noexcept;

  void SetInt(std::int32_t value);
  void SetDouble(double value);
  // A UTF-8 text, kept in the 8-bit form when every character fits 8 bits (bytes that are not
  // UTF-8 are kept as they are, each the character of its value) and in the UTF-16 form
  // otherwise. An empty (or null) text clears the cell; a longer text than kXlsMaxCellText is
  // cut.
  void SetText(const char* text);
  // A UTF-16 text, kept in the UTF-16 form.
  void SetWText(const char16_t* text);
  void Clear();

  XlsCellKind GetKind() const { return kind_; }
  std::int32_t GetInt() const;
  double GetDouble() const;
  // Bytes (Text) or UTF-16 units (WideText) without the terminating zero; 0 for other kinds.
  std::int32_t TextLength() const;
  // Copy the text and its terminating zero into out (TextLength() + 1 elements); false and
  // nothing copied when the cell holds no text of that form.
  bool CopyText(char* out) const;
  bool CopyWText(char16_t* out) const;
  // The 8-bit text in place, without its terminating zero; empty for other kinds. Valid until
  // the cell changes.
  std::string_view TextView() const;

 private:
  // Where each value sits in value_: the integer at 2, the double and the heap address at 6, the
  // heap block's byte count at 2; an inline text from 0.
  static constexpr std::size_t kWordAt = 2;
  static constexpr std::size_t kWideAt = 6;

  // Texts up to this many bytes are decoded without allocating (a name takes at most 64).
  static constexpr std::size_t kShortText = 64;

  void SetUtf8Text(const char* text);
  void SetShortUtf8Text(const char* text, std::size_t n);
  // Stores the n bytes of text (no zero among them) in the 8-bit form.
  void StoreNarrow(const char* text, std::size_t n);
  bool HasText() const { return kind_ == XlsCellKind::Text || kind_ == XlsCellKind::WideText; }
  bool OnHeap() const { return HasText() && inline_bytes_ == 0; }
  std::size_t TextBytes() const;
  const std::uint8_t* TextData() const;
  // Stores count bytes that fill(destination) writes as the text of kind.
  template <typename Fill>
  void StoreText(XlsCellKind kind, std::size_t count, const Fill& fill);
  void CopyFrom(const XlsCell& other);

  XlsCellKind kind_ = XlsCellKind::Empty;
  std::uint8_t inline_bytes_ = 0;  // bytes of an inline text; 0 when the text is on the heap
  std::uint8_t value_[kInlineBytes] = {};
};

static_assert(sizeof(XlsCell) == 16);

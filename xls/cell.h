// One cell of a worksheet grid: empty, a number, or a text in 8-bit or UTF-16 form.
#pragma once

#include <cstdint>

#include "xls/cell_text.h"

enum class XlsCellKind { Empty, Integer, Double, Text, WideText };

// Longest text a cell keeps, in bytes or UTF-16 units: the shared string table counts characters
// in 16 bits, so longer texts are cut here, and every later stage sees the length it writes.
inline constexpr std::int32_t kXlsMaxCellText = 65535;

class XlsCell {
 public:
  void SetInt(std::int32_t value);
  void SetDouble(double value);
  // An empty (or null) text clears the cell; a longer text than kXlsMaxCellText is cut.
  void SetText(const char* text);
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

 private:
  XlsCellKind kind_ = XlsCellKind::Empty;
  std::int32_t integer_ = 0;
  double float_ = 0.0;
  // The text of a Text or WideText cell with its terminating zero; empty for other kinds, so at
  // most one form is ever held.
  XlsCellText text_;
};

#include "xls/cell.h"

#include <cmath>
#include <limits>

namespace {

// Length of a zero-terminated text, stopping at the cell's limit.
template <typename Char>
std::size_t BoundedLength(const Char* text) {
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(kXlsMaxCellText) && text[n] != 0) ++n;
  return n;
}

}  // namespace

void XlsCell::SetInt(std::int32_t value) {
  Clear();
  kind_ = XlsCellKind::Integer;
  integer_ = value;
}

void XlsCell::SetDouble(double value) {
  Clear();
  kind_ = XlsCellKind::Double;
  float_ = value;
}

void XlsCell::SetText(const char* text) {
  const std::size_t n = text ? BoundedLength(text) : 0;
  if (n == 0) {
    Clear();
    return;
  }
  text_.Assign(text, n);
  kind_ = XlsCellKind::Text;
}

void XlsCell::SetWText(const char16_t* text) {
  const std::size_t n = text ? BoundedLength(text) : 0;
  if (n == 0) {
    Clear();
    return;
  }
  text_.Assign(text, n);
  kind_ = XlsCellKind::WideText;
}

void XlsCell::Clear() {
  kind_ = XlsCellKind::Empty;
  text_.Clear();
}

std::int32_t XlsCell::GetInt() const {
  if (kind_ == XlsCellKind::Integer) return integer_;
  if (kind_ != XlsCellKind::Double || std::isnan(float_)) return 0;
  // Truncated toward zero; values beyond the 32-bit range saturate instead of being undefined.
  const double t = std::trunc(float_);
  if (t <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (t >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(t);
}

double XlsCell::GetDouble() const {
  if (kind_ == XlsCellKind::Double) return float_;
  if (kind_ == XlsCellKind::Integer) return integer_;
  return 0.0;
}

std::int32_t XlsCell::TextLength() const {
  const auto bytes = static_cast<std::int32_t>(text_.ByteCount());
  if (kind_ == XlsCellKind::Text) return bytes - 1;
  if (kind_ == XlsCellKind::WideText) return bytes / 2 - 1;
  return 0;
}

bool XlsCell::CopyText(char* out) const {
  if (kind_ != XlsCellKind::Text || out == nullptr) return false;
  text_.CopyTo(out);
  return true;
}

bool XlsCell::CopyWText(char16_t* out) const {
  if (kind_ != XlsCellKind::WideText || out == nullptr) return false;
  text_.CopyTo(out);
  return true;
}

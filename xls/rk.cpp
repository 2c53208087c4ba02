#include "xls/rk.h"

#include <bit>
#include <cmath>

namespace {

// x truncated toward zero, reduced to its low 32 bits, as 32-bit integer arithmetic would hold
// it. Values without an integer part to reduce (NaN, infinities) give 0x80000000, the value a
// float-to-integer conversion produces for them, which no finite test value matches.
std::uint32_t TruncatedLow32(double x) {
  if (!std::isfinite(x)) return 0x80000000u;
  double t = std::trunc(x);
  double r = std::fmod(t, 4294967296.0);  // exact; same sign as t
  if (r < 0) r += 4294967296.0;
  return static_cast<std::uint32_t>(r);
}

std::uint32_t UpperHalf(double x) {
  return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x) >> 32);
}

}  // namespace

std::uint32_t EncodeRkInteger(std::int32_t v) { return (static_cast<std::uint32_t>(v) << 2) | 2u; }

bool FitsRkDouble(double x) {
  const std::uint32_t a = TruncatedLow32(x * 100);
  const std::uint32_t b = TruncatedLow32(x * 10000);
  return a * 100u == b;
}

std::uint32_t EncodeRkDouble(double x) {
  const std::uint32_t i = TruncatedLow32(x);
  const std::uint32_t j = TruncatedLow32(x * 100);
  if (i * 100u == j) return UpperHalf(x) & ~3u;
  return (UpperHalf(x * 100) & ~3u) | 1u;
}

double DecodeRk(std::uint32_t rk) {
  double value;
  if (rk & 2u) {
    value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
  } else {
    value = std::bit_cast<double>(static_cast<std::uint64_t>(rk & ~3u) << 32);
  }
  return (rk & 1u) ? value / 100 : value;
}

bool IsRkDouble(double x) { return FitsRkDouble(x) && DecodeRk(EncodeRkDouble(x)) == x; }

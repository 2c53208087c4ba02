// The RK number form of cell records: 30 bits of a signed integer or of the upper half of a
// double, with bit 1 set for an integer and bit 0 set when the value was multiplied by 100.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kRkIntegerMin = -536870912;
inline constexpr std::int32_t kRkIntegerMax = 536870911;

// (v << 2) | 2, for v in kRkIntegerMin ... kRkIntegerMax.
std::uint32_t EncodeRkInteger(std::int32_t v);
// The scaled-by-100 test: trunc(x * 100) * 100 == trunc(x * 10000), in 32-bit arithmetic.
bool FitsRkDouble(double x);
// Upper 32 bits of x, or of x * 100 with the scaled flag, with the integer flag clear.
std::uint32_t EncodeRkDouble(double x);
// The number an RK value stands for.
double DecodeRk(std::uint32_t rk);
// True when x is written as RK: FitsRkDouble holds and the encoding decodes back to exactly x.
bool IsRkDouble(double x);

/*
 * Scales dialog units to pixels by a font's base units, in integer arithmetic.
 */
#include "platform/dialog_units.h"

#include <cstdint>

int AverageCharWidth(int widthOf52Letters) { return (widthOf52Letters / 26 + 1) / 2; }

int MulDiv(int a, int b, int c) {
  if (c == 0) return 0;
  std::int64_t product = static_cast<std::int64_t>(a) * b;
  // Half the divisor is added to the magnitude and the sign returns last: 50 units at width 7 give
  // (350 + 2) / 4 = 88, and -50 gives -88.
  std::int64_t half = (c < 0 ? -c : c) / 2;
  bool negative = (product < 0) != (c < 0);
  std::int64_t magnitude = (product < 0 ? -product : product) + half;
  std::int64_t quotient = magnitude / (c < 0 ? -c : c);
  return static_cast<int>(negative ? -quotient : quotient);
}

int DialogXToPixels(int du, DialogBaseUnits base) { return MulDiv(du, base.cx, 4); }

int DialogYToPixels(int du, DialogBaseUnits base) { return MulDiv(du, base.cy, 8); }

// How a cell is written: BLANK, LABELSST, RK (alone or in a MULRK run) or NUMBER.
#pragma once

#include <cstdint>

#include "xls/cell.h"

// An Integer outside the 30-bit RK range is written like a Double (RK or NUMBER by the double
// rules), so its value survives.
enum class XlsCellForm { Blank, Text, RkInteger, RkDouble, Number };

XlsCellForm FormOf(const XlsCell& cell);
// The RK value of a cell whose form is RkInteger or RkDouble.
std::uint32_t RkOf(const XlsCell& cell);

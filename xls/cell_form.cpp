/*
 * Chooses the record form for a cell's value and produces the matching RK word, with both
 * functions using the same integer range test so that they agree.
 */
#include "xls/cell_form.h"

#include "xls/rk.h"

namespace {

bool FitsRkInteger(std::int32_t v) { return v >= kRkIntegerMin && v <= kRkIntegerMax; }

}  // namespace

XlsCellForm FormOf(const XlsCell& cell) {
  switch (cell.GetKind()) {
    case XlsCellKind::Empty:
      return XlsCellForm::Blank;
    case XlsCellKind::Text:
    case XlsCellKind::WideText:
      return XlsCellForm::Text;
    case XlsCellKind::Integer:
      if (FitsRkInteger(cell.GetInt())) return XlsCellForm::RkInteger;
      // Leaves the switch for the double test below; GetDouble converts any 32-bit integer
      // exactly.
      break;
    case XlsCellKind::Double:
      break;
  }
  return IsRkDouble(cell.GetDouble()) ? XlsCellForm::RkDouble : XlsCellForm::Number;
}

std::uint32_t RkOf(const XlsCell& cell) {
  if (cell.GetKind() == XlsCellKind::Integer && FitsRkInteger(cell.GetInt())) {
    return EncodeRkInteger(cell.GetInt());
  }
  return EncodeRkDouble(cell.GetDouble());
}

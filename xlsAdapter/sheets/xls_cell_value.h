#pragma once
// A cell's value as it crosses the cell store: the value, the cell format
// index (-1 when there is no cell) and whether the cell holds a formula.
#include <cstdint>

#include "platform/rtl/variant.h"

struct TXlsCellValue {
  Variant Value;
  int32_t XF = -1;
  bool IsFormula = false;
};

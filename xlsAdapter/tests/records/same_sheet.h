#pragma once
// Sheet information for records whose formulas and references stay on the
// sheet they are read from.
#include "xlsAdapter/records/record_bytes.h"

inline TSheetInfo SameSheet() {
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 0;
  return info;
}

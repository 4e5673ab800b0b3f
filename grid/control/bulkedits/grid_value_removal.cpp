// Removing rows by the state of their check box and rows whose text in a
// column repeats an earlier one.
#include <unordered_set>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/window/grid_update_bracket.h"
#include "platform/rtl/string_utils.h"

void TRevUvarorEvur::RemoveCheckedRows(int32_t CheckBoxColumn, bool RemoveChecked) {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  for (int32_t r = RowCount() - Priv->FFixedFooters - 1; r >= FixedRows(); --r) {
    bool checked = false;
    if (GetCheckBoxState(CheckBoxColumn, DisplToRealRow(r), checked) && checked == RemoveChecked) RemoveRows(r, 1);
  }
}

void TRevUvarorEvur::RemoveDuplicates(int32_t ACol, bool DoCase) {
  const int32_t col = DisplToRealCol(ACol);
  if (col < 0 || col >= TotalColCount()) return;
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  std::unordered_set<String> seen;
  for (int32_t r = FixedRows(); r < RowCount() - Priv->FFixedFooters;) {
    const String text = Cells(col, r);
    if (seen.insert(DoCase ? text : AnsiUpperCase(text)).second)
      ++r;
    else
      DropRows(r, 1);  // the next row moves into place
  }
}

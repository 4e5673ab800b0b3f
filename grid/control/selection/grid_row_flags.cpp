// The per-row modified and enabled flags that sit beside the selection
// (1 = modified, 1 = disabled; rows past a list are unmodified and enabled).
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"

int32_t TRevUvarorEvur::ModifiedRowCount() const {
  int32_t count = 0;
  for (int32_t i = 0; i < Priv->FModifiedRows->Count(); ++i)
    if (Priv->FModifiedRows->Items(i) == 1) ++count;
  return count;
}

void TRevUvarorEvur::ClearModifiedRows() {
  Priv->FModifiedRows->Clear();
  Invalidate();
}

bool TRevUvarorEvur::RowEnabled(int32_t ARow) const {
  return ARow < 0 || ARow >= Priv->FEnabledRows->Count() || Priv->FEnabledRows->Items(ARow) == 0;
}

void TRevUvarorEvur::SetRowEnabled(int32_t ARow, bool Value) {
  if (ARow < 0) return;
  // The flags are kept by real row (as the painter and the navigation read
  // them). The current row leaves a row whose flag is written, for the first
  // other enabled row (it stays when there is none).
  if (ARow == DisplToRealRow(Row())) {
    for (int32_t r = FixedRows(); r < RowCount(); ++r) {
      const int32_t real = DisplToRealRow(r);
      if (real == ARow || !RowEnabled(real)) continue;
      SetRow(r);
      break;
    }
  }
  Priv->FUseEnabledRows = true;
  while (Priv->FEnabledRows->Count() <= ARow) Priv->FEnabledRows->Add(0);
  Priv->FEnabledRows->SetItems(ARow, Value ? 0 : 1);
  TRevUvarorEvurSteps(*this).RepaintRealRow(ARow);
}

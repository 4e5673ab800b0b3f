// The floating footer's calculated row: each footer cell whose properties
// name a column calculation gets that calculation over the data rows, the
// hidden ones included when the footer calculates hidden rows.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/floating_footer.h"
#include "platform/rtl/scoped_value.h"

void TRevUvarorEvur::CalcFloatingFooter(int32_t ACol) {
  if (!Priv->FFloatingFooter->Visible() || Priv->FFloatingFooter->FooterStyle() != fsFixedLastRow ||
      !Priv->FFloatingFooter->EnableCalculation())
    return;
  const int32_t footerRow = RowCount() - 1;
  const int32_t hidden = Priv->FFloatingFooter->CalculateHiddenRows() ? NumHiddenRows() : 0;
  // With hidden rows the data rows are real rows: the last one lies hidden
  // rows beyond the footer's displayed row less one. Even a single hidden
  // row makes the range one of real rows, or it would end on the footer.
  const int32_t firstData = FixedRows(), lastData = footerRow - 1 + hidden;
  using TColumnCalc = double (TRevUvarorEvur::*)(int32_t, int32_t, int32_t);
  const auto overData = [&](TColumnCalc calc, int32_t c) {
    TScopedValue<bool> realRows(Priv->FCalcRealRows, hidden > 0);
    return (this->*calc)(c, firstData, lastData);
  };
  const int32_t fromCol = ACol == -1 ? 0 : ACol, toCol = ACol == -1 ? TotalColCount() - 1 : ACol;
  for (int32_t c = fromCol; c <= toCol; ++c) {
    if (!HasCellProps(c, footerRow)) continue;
    // The top bit of the stored kind is not part of it.
    switch (static_cast<TColumnCalcType>(CellProperties(c, footerRow)->CalcType() & 0x7F)) {
      case acSUM: SetFloats(c, footerRow, overData(&TRevUvarorEvur::ColumnSum, c)); break;
      case acAVG: SetFloats(c, footerRow, overData(&TRevUvarorEvur::ColumnAvg, c)); break;
      case acCOUNT: SetInts(c, footerRow, RowCount() - FixedRows() - 1 + hidden); break;
      case acMIN: SetFloats(c, footerRow, overData(&TRevUvarorEvur::ColumnMin, c)); break;
      case acMAX: SetFloats(c, footerRow, overData(&TRevUvarorEvur::ColumnMax, c)); break;
      case acDISTINCT: SetFloats(c, footerRow, overData(&TRevUvarorEvur::ColumnDistinct, c)); break;
      case acSTDDEV: SetFloats(c, footerRow, overData(&TRevUvarorEvur::ColumnStdDev, c)); break;
      case acCUSTOM: {
        String value;
        if (OnFooterCalc)
          OnFooterCalc(this, c, footerRow + hidden, value);
        else if (Priv->FFloatingFooter->OnCalcFooter)
          Priv->FFloatingFooter->OnCalcFooter(this, c, footerRow + hidden, value);
        SetCellEx(c, footerRow, value);
        break;
      }
      case acNONE:
      case acSPREAD: break;
    }
  }
}

void TRevUvarorEvur::UpdateFooter() { Priv->FFloatingFooter->Invalidate(); }

// Moving a column or a row by code: the class library's move carries the
// extents, the current cell and the cells (through the moved notifications);
// the controls placed in cells follow their cells here and are laid out
// again on their new cells.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/control_list.h"
#include "grid/model/int_list.h"
#include "grid/options/floating_footer.h"

namespace {

void MoveCellControls(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, bool Columns, int32_t FromIndex,
                      int32_t ToIndex) {
  for (int32_t i = 0; i < P.FControlList->Count(); ++i) {
    TControlItem* item = P.FControlList->Control(i);
    if (Columns)
      item->SetX(MovedIndex(item->X(), FromIndex, ToIndex));
    else if (!Grid.IsHiddenRow(item->Y()))
      // Rows move as displayed; a hidden row, and its control, stays where it is.
      item->SetY(Grid.DisplToRealRow(MovedIndex(Grid.RealToDisplRow(item->Y()), FromIndex, ToIndex)));
  }
  Grid.CellControlsUpdate(false);
}

}  // namespace

void TRevUvarorEvur::MoveColumn(int32_t FromIndex, int32_t ToIndex) {
  if (FromIndex == ToIndex || FromIndex < 0 || ToIndex < 0 || FromIndex >= ColCount() || ToIndex >= ColCount()) return;
  if (Priv->FColumnOrder->Count() == 0) SetColumnOrder();
  // The controls keep real columns: all real columns between the two move.
  const int32_t realFrom = DisplToRealCol(FromIndex), realTo = DisplToRealCol(ToIndex);
  TCustomGrid::MoveColumn(FromIndex, ToIndex);
  MoveCellControls(*this, *Priv, true, realFrom, realTo);
}

void TRevUvarorEvur::MoveRow(int32_t FromIndex, int32_t ToIndex) {
  if (FromIndex == ToIndex || FromIndex < 0 || ToIndex < 0 || FromIndex >= RowCount() || ToIndex >= RowCount()) return;
  // The floating footer covers the last row: nothing lands there, and it
  // does not leave for the data rows.
  if (Priv->FFloatingFooter->Visible() && Priv->FFloatingFooter->FooterStyle() == fsFixedLastRow &&
      (ToIndex == RowCount() - 1 || FromIndex == RowCount() - 1))
    return;
  TCustomGrid::MoveRow(FromIndex, ToIndex);
  MoveCellControls(*this, *Priv, false, FromIndex, ToIndex);
}

// The left double click: a header border sizes its column to the content
// (and the release after it does not sort), a cell reports it and may start
// an edit, a fixed cell may open its editor.
#include "grid/control/cells/display_base_cell.h"
#include "grid/control/core/cell_button_edge.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/mouse_actions.h"
#include "platform/ui/components/control_messages.h"

namespace {

// How near a header border a double click sizes the column.
constexpr int32_t kBorderMargin = 3;
// Where inside the cell the edit's own press lands.
constexpr int32_t kEditPressInset = 4;

}  // namespace

void TRevUvarorEvurSteps::HandleWmLButtonDblClk(TMessage& Message) {
  const TWMMouse mouse(Message);
  const int32_t X = mouse.XPos(), Y = mouse.YPos();
  int32_t ACol = -1, ARow = -1;
  G.MouseToCell(X, Y, ACol, ARow);
  if (Priv->FMouseActions->RangeSelectAndEdit() && ACol >= 0 && ARow >= 0 &&
      !G.IsClickCell(G.DisplToRealCol(ACol), ARow))
    Priv->FForceSelection = true;
  if (ACol < 0) {
    if (Priv->FFixedRowAlways) {
      PassMouseToClassLibrary(Message);
      Priv->FForceSelection = false;
      return;
    }
    ACol = G.ColCount() - 1;
    ARow = 0;
  }
  if (ARow < 0) {
    PassMouseToClassLibrary(Message);
    Priv->FForceSelection = false;
    return;
  }
  if (ARow < G.FixedRows() && G.Options().Contains(goColSizing) && Priv->FMouseActions->AutoSizeColOnDblClick()) {
    const TRect cell = G.CellRect(ACol, ARow);
    // A column's sizing edge is its right end as laid out, which a mirrored
    // grid shows at the cell's left end; the other end is the previous column's.
    const bool mirrored = G.UseRightToLeftAlignment();
    const int32_t toOwnEdge = InsetFromButtonEdge(cell, X, mirrored);
    const int32_t toPreviousEdge = mirrored ? cell.Right - 1 - X : X - cell.Left;
    int32_t sized = -1;
    if (toPreviousEdge < kBorderMargin && ACol - 1 >= G.FixedCols())
      sized = ACol - 1;
    else if (toOwnEdge < kBorderMargin && ACol >= G.FixedCols())
      sized = ACol;
    if (sized >= 0) {
      DoubleClickHeaderBorder(sized);
      Priv->FForceSelection = false;
      PassMouseToClassLibrary(Message);
      return;
    }
  }
  const int32_t realCol = G.DisplToRealCol(ACol);
  const TPoint at{X, Y};
  if ((G.HasButton(realCol, ARow) && PtInRect(G.CellGraphicRect(ACol, ARow), at)) ||
      PtInRect(G.ExpandButtonRect(realCol, ARow), at)) {
    Priv->FForceSelection = false;
    return;
  }
  if (G.IsClickCell(realCol, ARow)) {
    PassMouseToClassLibrary(Message);
    Priv->FForceSelection = false;
    return;
  }
  PassMouseToClassLibrary(Message);
  if (G.OnDblClickCell) G.OnDblClickCell(&G, ARow, ACol);
  if (Priv->FMouseActions->EditOnDblClickOnly()) {
    const bool rangeSelectAndEdit = Priv->FMouseActions->RangeSelectAndEdit();
    Priv->FMouseActions->SetRangeSelectAndEdit(true);
    if (G.IsEditable(G.Col(), G.Row())) {
      IncludeEditingOption();
      G.RememberOldCell(G.Col(), G.Row());
      G.ShowInplaceEdit();
    }
    Priv->FMouseActions->SetRangeSelectAndEdit(rangeSelectAndEdit);
  } else if (Priv->FMouseActions->RangeSelectAndEdit() && ACol >= G.FixedCols() && ARow >= G.FixedRows() &&
             G.IsEditable(ACol, ARow)) {
    IncludeEditingOption();
    const TPoint base = DisplayBaseCell(G, ACol, ARow);
    const TRect r = G.CellRect(base.x, base.y);
    G.HandleMouseDown(mbLeft, TShiftState{}, r.Left + kEditPressInset, r.Top + kEditPressInset);
  }
  Priv->FForceSelection = false;
  if ((ARow < G.FixedRows() && Priv->FMouseActions->FixedRowsEdit() == fceDblClick) ||
      (ACol < G.FixedCols() && Priv->FMouseActions->FixedColsEdit() == fceDblClick))
    G.ShowFixedCellEditor(ACol, ARow);
}

void TRevUvarorEvurSteps::DoubleClickHeaderBorder(int32_t ACol) {
  Priv->FGesture.DoubleClickDone = true;
  bool allow = true;
  if (G.OnColumnSize) G.OnColumnSize(&G, ACol, allow);
  if (!allow) return;
  G.AutoSizeCol(ACol, 0);
  if (G.OnEndColumnSize) G.OnEndColumnSize(&G, ACol);
}

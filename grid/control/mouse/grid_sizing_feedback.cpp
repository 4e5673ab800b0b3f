// Feedback while columns and rows are sized: the arm of a fixed column's
// (row's) border under the pointer, the drag line that follows a fixed
// sizing, the sizing events and the sizing hint ("cw=<b>80</b>").
#include "grid/companions/html_hint_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/mouse/fixed_sizing_border.h"
#include "grid/control/mouse/sizing_edge.h"
#include "grid/options/mouse_actions.h"
#include "platform/rtl/number_format.h"

namespace {

// The widest the sizing hint's text may be.
constexpr int32_t kSizingHintMaxWidth = 200;

}  // namespace

void TRevUvarorEvurSteps::ArmFixedSizing(int32_t X, int32_t Y, bool OverCell) {
  const bool armable = OverCell && !G.IsDesigning();
  Priv->FHover.FixedColSizingArmed =
      armable && G.FixedCols() > 0 && Priv->FMouseActions->SizeFixedCol() &&
      FixedBorderNear(G.FixedCols(), ClientToLayoutX(X, G.ClientWidth(), G.UseRightToLeftAlignment()),
                      [this](int32_t i) { return G.ColWidths(i); }) >= 0;
  Priv->FHover.FixedRowSizingArmed =
      armable && G.FixedRows() > 0 && Priv->FMouseActions->SizeFixedRow() &&
      FixedBorderNear(G.FixedRows(), Y, [this](int32_t i) { return G.RowHeights(i); }) >= 0;
  // The drag line moves with the pointer (drawn by exclusive or: drawing it
  // again where it was erases it).
  if (Priv->FGesture.FixedSizingCol >= 0 && X != Priv->FGesture.FixedSizingLine) {
    G.DrawVertDragLine(Priv->FGesture.FixedSizingLine);
    G.DrawVertDragLine(X);
    Priv->FGesture.FixedSizingLine = X;
  } else if (Priv->FGesture.FixedSizingRow >= 0 && Y != Priv->FGesture.FixedSizingLine) {
    G.DrawHorzDragLine(Priv->FGesture.FixedSizingLine);
    G.DrawHorzDragLine(Y);
    Priv->FGesture.FixedSizingLine = Y;
  }
}

void TRevUvarorEvurSteps::ReportSizing(int32_t X, int32_t Y) {
  const TPoint reference = Priv->FGesture.SizingCell;
  if (G.OnColumnSizing) {
    if (Priv->FGesture.FixedSizingCol >= 0)
      G.OnColumnSizing(&G, 0, ClientToLayoutX(X, G.ClientWidth(), G.UseRightToLeftAlignment()));
    else if (G.FGridState == gsColSizing && reference.x >= 0)
      G.OnColumnSizing(
          &G, reference.x,
          WidthAtPointer(G.CellRect(reference.x, 0), X, Priv->FGesture.PressOffset.x, G.UseRightToLeftAlignment()));
  }
  if (G.OnRowSizing) {
    if (Priv->FGesture.FixedSizingRow >= 0)
      G.OnRowSizing(&G, 0, Y);
    else if (G.FGridState == gsRowSizing && reference.y >= 0)
      G.OnRowSizing(&G, reference.y, Y - G.CellRect(0, reference.y).Top - Priv->FGesture.PressOffset.y);
  }
}

void TRevUvarorEvurSteps::ShowSizingHint(int32_t X, int32_t Y) {
  if (!Priv->FHintShowSizing && !G.IsDesigning()) return;
  const bool fixedCol = Priv->FGesture.FixedSizingCol >= 0, fixedRow = Priv->FGesture.FixedSizingRow >= 0;
  const bool columns = fixedCol || G.FGridState == gsColSizing;
  const bool rows = fixedRow || G.FGridState == gsRowSizing;
  if (!columns && !rows) return;
  // The cell measured against: the press's reference cell, or the last
  // column of row 0 (last row of column 0) when the press had none.
  TPoint cell = Priv->FGesture.SizingCell;
  if (columns && cell.x < 0) cell = {G.ColCount() - 1, 0};
  if (rows && cell.y < 0) cell = {0, G.RowCount() - 1};
  if (fixedCol || fixedRow) cell = {0, 0};
  const TRect r = G.CellRect(cell.x, cell.y);
  String text;
  if (columns) {
    const int32_t width = fixedCol ? ClientToLayoutX(X, G.ClientWidth(), G.UseRightToLeftAlignment())
                                   : WidthAtPointer(r, X, Priv->FGesture.PressOffset.x, G.UseRightToLeftAlignment());
    text = u"cw=<b>" + IntToStr(width) + u"</b>";
  } else {
    const int32_t height = fixedRow ? Y : Y - r.Top - Priv->FGesture.PressOffset.y;
    text = u"rh=<b>" + IntToStr(height) + u"</b>";
  }
  if (!Priv->FHover.SizingHint) Priv->FHover.SizingHint = new THTMLHintWindow(&G);
  TRect rect = Priv->FHover.SizingHint->CalcHintRect(kSizingHintMaxWidth, text, nullptr);
  Priv->FHover.SizingHint->SetColor(Priv->FHintColor);
  const TPoint at = G.ClientToScreen(TPoint{r.Left, r.Top});
  OffsetRect(rect, at.x, at.y);
  Priv->FHover.SizingHint->ActivateHint(rect, text);
  Priv->FHover.SizingHintShown = true;
}

void TRevUvarorEvur::ReleaseSizingHint() {
  if (!Priv->FHover.SizingHintShown) return;
  Priv->FHover.SizingHintShown = false;
  if (Priv->FHover.SizingHint) Priv->FHover.SizingHint->ReleaseHandle();
}

// Column stretching and what follows a change of the column or row sizes:
// re-stretching, scaling every column or row after the user sized one, and
// the end-of-sizing events.
#include "grid/companions/footer_panel.h"
#include "grid/companions/html_hint_window.h"
#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_error.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/settings/column_size.h"
#include "platform/rtl/math.h"
#include "platform/ui/components/application.h"
#include "platform/ui/windowing/scroll_bars.h"

void TRevUvarorEvur::StretchColumnToFit(int32_t Index) {
  if (ComponentState().Contains(csLoading) || Priv->FDestroying || Application()->Terminated()) return;
  // -1 names the last column; an index below it names none.
  if (Index < -1 || Index >= ColCount()) throw EDazGridError(u"Stretch column index out of range");
  if (Index == -1) Index = ColCount() - 1;
  if (ColCount() == 0 || !Priv->FColumnSize->Stretch() || Priv->FStretching) return;
  Priv->FStretching = true;
  Priv->FColChangeStretches = false;
  // The new width can show or hide a scroll bar and so change the client
  // width the stretch was measured at: measure once more then.
  for (int32_t pass = 0, client = ClientWidth(); pass < 2; ++pass, client = ClientWidth()) {
    if (ColCount() == 1) {
      SetColWidths(0, client);
    } else {
      int32_t others = 0;
      for (int32_t c = 0; c < ColCount(); ++c)
        if (c != Index) others += ColWidths(c);
      if (others < client)
        SetColWidths(Index, client - others - 1);
      else if (LeftCol() == FixedCols())
        SetColWidths(Index, DefaultColWidth());
    }
    if (ClientWidth() == client) break;
  }
  Priv->FColChangeStretches = true;
  Priv->FStretching = false;
  if (Priv->FFloatingFooter->Visible() && Priv->FFooterPanel) Priv->FFooterPanel->SetAlign(alBottom);
}

// A column index left beyond the columns (they were removed after it was
// set), or one below -1, stretches nothing here: raising would fail the
// change of the column or row count, or of a width, that asked, and every
// later one too.
void TRevUvarorEvurSteps::StretchSetColumn() {
  const int32_t column = Priv->FColumnSize->StretchColumn();
  if (column >= -1 && column < G.ColCount()) G.StretchColumnToFit(column);
}

void TRevUvarorEvur::SizeChanged(int32_t OldColCount, int32_t OldRowCount) {
  if (!Parent() || ComponentState().Contains(csLoading) || ComponentState().Contains(csReading) ||
      Application()->Terminated())
    return;
  if (Priv->FColumnSize->Stretch()) TRevUvarorEvurSteps(*this).StretchSetColumn();
  TBaseGrid::SizeChanged(OldColCount, OldRowCount);
  Priv->FFlatBars.Show(SB_VERT, VisibleRowCount() + FixedRows() < RowCount());
  Priv->FFlatBars.Show(SB_HORZ, VisibleColCount() + FixedCols() < ColCount());
  CopyFlatScrollInfo();
}

namespace {

// Size scaled by the factor, halves to the even neighbour.
int32_t Scaled(int32_t size, int32_t newSize, int32_t startSize) {
  return static_cast<int32_t>(Round(static_cast<long double>(size) * newSize / startSize));
}

}  // namespace

void TRevUvarorEvur::ColWidthsChanged() {
  // Stretching and scaling size more columns: the controls follow once.
  const TCellControlsBatch cellControls(*this);
  if (Priv->FColChangeStretches && Priv->FColumnSize->Stretch()) TRevUvarorEvurSteps(*this).StretchSetColumn();
  if (ComponentState().Contains(csDesigning) && Priv->FScrollHintWnd) Priv->FScrollHintWnd->ReleaseHandle();
  TBaseGrid::ColWidthsChanged();
  const bool userSized = GridState() == gsColSizing && Priv->FColClicked >= 0 && Priv->FColClicked < ColCount();
  if (userSized) Priv->FGesture.ColumnSized = true;
  if (userSized && !Priv->FScalingSizes) TRevUvarorEvurSteps(*this).EndColumnSizing();
  // A special editor follows its cell; one whose cell the new widths push out
  // of view ends its edit, as scrolling away from it does.
  if (Priv->FSpecialEditor && Priv->EditCtrl && Priv->EditCtrl->Visible()) {
    if (TRevUvarorEvurSteps(*this).CellOnScreen(Col(), Row()))
      Priv->EditCtrl->SetBoundsRect(CellRect(Col(), Row()));
    else
      HideInplaceEdit();
  }
  if (GetCellType(RealCol(), Row()) == ctCheckBox) HideEditor();
  UpdateFooter();
  if (Priv->FColumnSize->Stretch()) UpdateVertProportional();
  CellControlsSized();
}

void TRevUvarorEvurSteps::EndColumnSizing() {
  const int32_t sized = Priv->FColClicked;
  if (Priv->FMouseActions->AllColumnSize() && Priv->FColClickedSize > 0) {
    Priv->FScalingSizes = true;
    const int32_t newWidth = G.ColWidths(sized);
    for (int32_t c = G.FixedCols(); c < G.ColCount(); ++c)
      if (c != sized) G.SetColWidths(c, Scaled(G.ColWidths(c), newWidth, Priv->FColClickedSize));
    Priv->FScalingSizes = false;
  }
  if (G.OnEndColumnSize) G.OnEndColumnSize(&G, sized);
  int32_t width = G.ColWidths(sized);
  G.DoColumnSizeChanged(sized, width);
  if (width != G.ColWidths(sized)) {
    Priv->FScalingSizes = true;
    G.SetColWidths(sized, width);
    Priv->FScalingSizes = false;
  } else {
    Priv->FColClicked = -1;
    Priv->FRowClicked = -1;
  }
}

void TRevUvarorEvur::RowHeightsChanged() {
  const TCellControlsBatch cellControls(*this);
  if (ComponentState().Contains(csDesigning) && Priv->FScrollHintWnd) Priv->FScrollHintWnd->ReleaseHandle();
  TBaseGrid::RowHeightsChanged();
  const bool userSized = GridState() == gsRowSizing && Priv->FRowClicked >= 0 && Priv->FRowClicked < RowCount();
  if (userSized && !Priv->FScalingSizes) {
    const int32_t sized = Priv->FRowClicked;
    if (Priv->FMouseActions->AllRowSize() && Priv->FRowClickedSize > 0) {
      Priv->FScalingSizes = true;
      const int32_t newHeight = RowHeights(sized);
      for (int32_t r = FixedRows(); r < RowCount(); ++r)
        if (r != sized) SetRowHeights(r, Scaled(RowHeights(r), newHeight, Priv->FRowClickedSize));
      Priv->FScalingSizes = false;
    }
    if (OnEndRowSize) OnEndRowSize(this, sized);
    Priv->FColClicked = -1;
    Priv->FRowClicked = -1;
  }
  if (GetCellType(RealCol(), Row()) == ctCheckBox) HideEditor();
  CellControlsSized();
}

void TRevUvarorEvur::CalcSizingState(int32_t X, int32_t Y, TGridState& State, int32_t& Index, int32_t& SizingPos,
                                     int32_t& SizingOfs, const TGridDrawInfo& DrawInfo) {
  TBaseGrid::CalcSizingState(X, Y, State, Index, SizingPos, SizingOfs, DrawInfo);
  // The application may forbid sizing a column from the fixed row (a row from
  // the fixed column): the cell just left of (above) the sizing line asks; a
  // mirrored grid shows that cell right of the line.
  if (State == gsColSizing && OnColumnSize) {
    const TGridCoord cell = MouseCoord(UseRightToLeftAlignment() ? X + 6 : X - 6, Y);
    bool allow = true;
    if (cell.X >= 0 && cell.Y >= 0 && cell.Y < FixedRows()) OnColumnSize(this, cell.X, allow);
    if (!allow) State = gsNormal;
  }
  if (State == gsRowSizing && OnRowSize) {
    const TGridCoord cell = MouseCoord(X, Y - 6);
    bool allow = true;
    if (cell.X >= 0 && cell.Y >= 0 && cell.X < FixedCols()) OnRowSize(this, cell.Y, allow);
    if (!allow) State = gsNormal;
  }
  if (State == gsColSizing) {
    Priv->FColClicked = Index;
    Priv->FColClickedSize = ColWidths(Index);
  } else if (State == gsRowSizing) {
    Priv->FRowClicked = Index;
    Priv->FRowClickedSize = RowHeights(Index);
  }
}

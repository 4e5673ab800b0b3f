// Following the window's size: the search panel at the bottom, column widths
// scaled with the grid's width, the stretch column, and the scroll bars the
// new size needs.
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/settings/column_size.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window_messages.h"

void TRevUvarorEvur::InitOrigColSizes() {
  Priv->FColumnSizes->Clear();
  for (int32_t c = 0; c < ColCount(); ++c) Priv->FColumnSizes->Add(ColWidths(c));
  Priv->FOldSize = Width();
}

void TRevUvarorEvurSteps::SynchColumnsWithWidth() {
  G.HideInplaceEdit();
  // The grid's width against the width the columns were recorded at, border
  // and scroll bars included on both sides.
  const double factor = G.Width() / static_cast<double>(Priv->FOldSize);
  int32_t first = 0, last = G.ColCount() - 1;
  if (Priv->FColumnSize->SynchNormalCellsOnly()) {
    first = G.FixedCols();
    last = G.ColCount() - Priv->FFixedRightCols - 1;
  }
  for (int32_t c = first; c <= last && c < Priv->FColumnSizes->Count(); ++c)
    G.SetColWidths(c, static_cast<int32_t>(Priv->FColumnSizes->Items(c) * factor));
}

bool TRevUvarorEvurSteps::StretchOnResize() {
  if (!Priv->FColumnSize->Stretch() || (Priv->FScrollBarAlways != saNone && Priv->FScrollBarAlways != saVert) ||
      G.ColCount() == 0)
    return false;
  const int32_t stretchCol =
      Priv->FColumnSize->StretchColumn() == -1 ? G.ColCount() - 1 : Priv->FColumnSize->StretchColumn();
  if (stretchCol < 0 || stretchCol >= G.ColCount()) return false;
  int32_t others = 0;
  for (int32_t c = 0; c < G.ColCount(); ++c)
    if (c != stretchCol) others += G.ColWidths(c);
  const bool stretched = others < G.ClientWidth();
  if (stretched) G.StretchColumnToFit(stretchCol);
  if ((G.ScrollBars() == ssHorizontal || G.ScrollBars() == ssBoth) && Priv->FScrollBarAlways == saNone &&
      G.HandleAllocated())
    ShowScrollBar(G.Handle(), SB_HORZ, others + G.ColWidths(stretchCol) > G.ClientWidth() ? TRUE : FALSE);
  return stretched && Priv->FScrollBarAlways == saNone;
}

void TRevUvarorEvur::HandleWmSize(TMessage& Message) {
  if (Priv->FSearchPanel && Priv->FSearchPanel->Visible()) {
    // Two heights make the panel lay out its buttons again.
    Priv->FSearchPanel->SetHeight(33);
    Priv->FSearchPanel->SetHeight(32);
    Priv->FSearchPanel->SetAlign(alBottom);
  }
  if (Priv->FColumnSize->SynchWithGrid() && Priv->FOldSize > 0) TRevUvarorEvurSteps(*this).SynchColumnsWithWidth();
  const bool stretched = TRevUvarorEvurSteps(*this).StretchOnResize();
  TBaseGrid::Dispatch(Message);
  UpdateVertProportional();
  UpdateHorzProportional();
  if (stretched || Priv->FDisableSize || !HandleAllocated()) return;
  Priv->FDisableSize = true;
  const bool colsFit = VisibleColCount() + FixedCols() >= ColCount();
  const bool rowsFit = VisibleRowCount() + FixedRows() >= RowCount();
  Priv->FFlatBars.CopyInfo(SB_HORZ);
  Priv->FFlatBars.CopyInfo(SB_VERT);
  Priv->FFlatBars.Show(SB_HORZ, !colsFit);
  Priv->FFlatBars.Show(SB_VERT, !rowsFit);
  // A bar kept shown while all fits stays.
  UpdateScrollBarVisibility(false);
  if (ScrollBars() != ssHorizontal && ScrollBars() != ssBoth) ShowScrollBar(Handle(), SB_HORZ, FALSE);
  if (ScrollBars() != ssVertical && ScrollBars() != ssBoth) ShowScrollBar(Handle(), SB_VERT, FALSE);
  Priv->FDisableSize = false;
}

// Following the window's size: the search panel at the bottom, column widths
// scaled with the grid's width, the stretch column, and the scroll bars the
// new size needs.
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"
#include "grid/settings/column_size.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window_messages.h"

void TRevUvarorEvur::InitOrigColSizes() {
  FColumnSizes->Clear();
  for (int32_t c = 0; c < ColCount(); ++c) FColumnSizes->Add(ColWidths(c));
  FOldSize = Width();
}

void TRevUvarorEvur::SynchColumnsWithWidth() {
  HideInplaceEdit();
  // The grid's width against the width the columns were recorded at, border
  // and scroll bars included on both sides.
  const double factor = Width() / static_cast<double>(FOldSize);
  int32_t first = 0, last = ColCount() - 1;
  if (FColumnSize->SynchNormalCellsOnly()) {
    first = FixedCols();
    last = ColCount() - FFixedRightCols - 1;
  }
  for (int32_t c = first; c <= last && c < FColumnSizes->Count(); ++c)
    SetColWidths(c, static_cast<int32_t>(FColumnSizes->Items(c) * factor));
}

bool TRevUvarorEvur::StretchOnResize() {
  if (!FColumnSize->Stretch() || (FScrollBarAlways != saNone && FScrollBarAlways != saVert) || ColCount() == 0)
    return false;
  const int32_t stretchCol = FColumnSize->StretchColumn() == -1 ? ColCount() - 1 : FColumnSize->StretchColumn();
  if (stretchCol >= ColCount()) return false;
  int32_t others = 0;
  for (int32_t c = 0; c < ColCount(); ++c)
    if (c != stretchCol) others += ColWidths(c);
  const bool stretched = others < ClientWidth();
  if (stretched) StretchColumnToFit(stretchCol);
  if ((ScrollBars() == ssHorizontal || ScrollBars() == ssBoth) && FScrollBarAlways == saNone && HandleAllocated())
    ShowScrollBar(Handle(), SB_HORZ, others + ColWidths(stretchCol) > ClientWidth() ? TRUE : FALSE);
  return stretched && FScrollBarAlways == saNone;
}

void TRevUvarorEvur::HandleWmSize(TMessage& Message) {
  if (FSearchPanel && FSearchPanel->Visible()) {
    // Two heights make the panel lay out its buttons again.
    FSearchPanel->SetHeight(33);
    FSearchPanel->SetHeight(32);
    FSearchPanel->SetAlign(alBottom);
  }
  if (FColumnSize->SynchWithGrid() && FOldSize > 0) SynchColumnsWithWidth();
  const bool stretched = StretchOnResize();
  TBaseGrid::Dispatch(Message);
  UpdateVertProportional();
  UpdateHorzProportional();
  if (stretched || FDisableSize || !HandleAllocated()) return;
  FDisableSize = true;
  const bool colsFit = VisibleColCount() + FixedCols() >= ColCount();
  const bool rowsFit = VisibleRowCount() + FixedRows() >= RowCount();
  CopyScrollInfoToFlat(SB_HORZ);
  CopyScrollInfoToFlat(SB_VERT);
  ShowFlatScrollBar(SB_HORZ, !colsFit);
  ShowFlatScrollBar(SB_VERT, !rowsFit);
  if (ScrollBars() != ssHorizontal && ScrollBars() != ssBoth) ShowScrollBar(Handle(), SB_HORZ, FALSE);
  if (ScrollBars() != ssVertical && ScrollBars() != ssBoth) ShowScrollBar(Handle(), SB_VERT, FALSE);
  FDisableSize = false;
}

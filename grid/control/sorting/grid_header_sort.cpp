// Sorting by a click on a header cell, the step the left release runs last:
// a plain click sorts by the column, a click on the sorted column flips the
// direction (and with UndoSort, back at the first direction, undoes the
// sort); with IndexShow the click builds the list of sort columns; with
// AutoColumnMerge the merged columns are merged again in the new order.
#include <optional>

#include "grid/control/core/cell_button_edge.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/control_look.h"
#include "grid/options/navigation.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/clock.h"

namespace {
// The width of the drop-down (filter) button at a header cell's right edge,
// and how near a column border a press sizes the column.
constexpr int32_t kHeaderButtonWidth = 16;
constexpr int32_t kSizingMargin = 4;

bool HeaderSortAllowed(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, const THeaderRelease& Release, int32_t ACol,
                       int32_t ARow) {
  if (ACol < 0 || ARow < 0) return false;
  if (ACol < Grid.FixedCols() && !P.FSortSettings->FixedCols()) return false;
  if (Release.MovedOrSized || Release.AfterBorderDoubleClick) return false;
  const TRect cell = Grid.CellRect(ACol, ARow);
  if (ARow == 0 && Grid.Options().Contains(goColSizing) &&
      (Release.X - cell.Left <= kSizingMargin || cell.Right - Release.X <= kSizingMargin))
    return false;
  if (InsetFromButtonEdge(cell, Release.X, Grid.UseRightToLeftAlignment()) <= kHeaderButtonWidth) {
    // The header shows the button of its real column, as its painting asks.
    if (P.FControlLook->FixedDropDownButton() && Grid.DoCanShowFixedDropDown(Grid.DisplToRealCol(ACol))) return false;
    if (Grid.DoGetColumnFilter(Grid.DisplToRealCol(ACol))) return false;
  }
  return P.FSortSettings->Row() == ARow && Release.DownRow == ARow && Grid.FixedRows() > 0 &&
         !Grid.IsInCheckBox(Grid.DisplToRealCol(ACol), ARow, Release.X, Release.Y) && P.FSortSettings->Show() &&
         Grid.RowCount() > 2;
}

void HeaderIndexedSort(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, int32_t ACol, TShiftState Shift) {
  TSortIndexList& indexes = *P.FSortIndexList;
  const bool ascending = P.FSortSettings->InitSortDirection() == sdAscending;
  const bool keyDown = Shift.Contains(P.FSortSettings->IndexSortKey() == ikShift ? ssShift : ssCtrl);
  if (keyDown) {
    if (indexes.FindIndex(ACol) < 0)
      indexes.AddIndex(ACol, ascending);
    else
      indexes.ToggleIndex(ACol);
  } else if (indexes.Count() == 1 && indexes.FindIndex(ACol) == 0) {
    indexes.ToggleIndex(ACol);
  } else {
    indexes.Clear();
    indexes.AddIndex(ACol, ascending);
  }
  if (Grid.HasNodes())
    Grid.QSortGroupIndexed();
  else
    Grid.QSortIndexed();
  P.FSortSettings->SetColumn(indexes.Count() > 0 ? indexes.SortColumns(0) : -1);
}

void HeaderSingleSort(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, int32_t ACol) {
  TSortSettings& settings = *P.FSortSettings;
  bool undo = false;
  if (ACol == settings.Column()) {
    undo = settings.Direction() != settings.InitSortDirection() && settings.UndoSort();
    settings.ToggleDirection();
  } else {
    settings.SetDirection(settings.InitSortDirection());
    settings.SetColumn(ACol);
  }
  if (Grid.HasNodes()) {
    Grid.QSortGroup();
  } else if (undo) {
    Grid.QUnSort();
    settings.SetColumn(-1);
  } else {
    Grid.QSort();
  }
}

}  // namespace

bool TRevUvarorEvur::HeaderClickSort(const THeaderRelease& Release) {
  int32_t col = -1, row = -1;
  MouseToCell(Release.X, Release.Y, col, row);
  if (!HeaderSortAllowed(*this, *Priv, Release, col, row)) return false;
  const int32_t realCol = DisplToRealCol(col);
  bool doSort = !Priv->FIgnoreColumns->HasValue(realCol);
  if (OnCanSort) OnCanSort(this, realCol, doSort);
  if (!doSort) {
    RepaintCell(col, Priv->FSortSettings->Row());
    return false;
  }
  HideInplaceEdit();
  if (Priv->FSortXRef->Count() != RowCount()) InitSortXRef();
  // Merged runs would not survive their rows moving apart: they are split
  // for the sort and merged anew in the sorted order.
  const bool autoMerge = Priv->FSortSettings->AutoColumnMerge();
  if (autoMerge) SplitAllColumnCells();
  const uint32_t start = GetTickCount();
  {
    const bool keepHoriz = Options().Contains(goRowSelect) && Priv->FNavigation->KeepHorizScroll();
    const int32_t leftCol = LeftCol();
    std::optional<TUpdateBracket<TRevUvarorEvur>> bracket;
    if (keepHoriz) bracket.emplace(*this);
    if (Priv->FSortSettings->IndexShow())
      HeaderIndexedSort(*this, *Priv, realCol, Release.Shift);
    else
      HeaderSingleSort(*this, *Priv, realCol);
    if (keepHoriz) SetLeftCol(leftCol);
  }
  Priv->FSortTime = GetTickCount() - start;
  if (autoMerge) RemergeColumns();
  if (OnClickSort) OnClickSort(this, Priv->FSortSettings->Column());
  return true;
}

// The grid's sorts: on one column, on the entries of the sort index list, on
// a range of rows, one compare-and-swap step, and undoing the sorts through
// the cross-reference that remembers where every row came from.
#include <algorithm>
#include <numeric>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_error.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/merge_sort.h"
#include "platform/rtl/scoped_value.h"

// Starts as the identity: entry r is r, so each displayed row counts as its own origin. The
// present arrangement is the one QUnSort will return to.
void TRevUvarorEvur::InitSortXRef() {
  Priv->FSortXRef->Clear();
  Priv->FSortXRef->SetCapacity(RowCount());
  for (int32_t r = 0; r < RowCount(); ++r) Priv->FSortXRef->Add(r);
}

void TRevUvarorEvurSteps::ReorderKeepingFirstColumn(int32_t First, const std::vector<int32_t>& Sources) {
  if (!Priv->FSortSettings->NormalCellsOnly() || G.FixedCols() == 0) {
    ApplyRowOrder(First, Sources);
    return;
  }
  // The first column keeps its place while the rows move.
  const int32_t count = static_cast<int32_t>(Sources.size());
  // Column 0 is saved before the rows move and written back by position afterwards, texts and
  // objects both. Other fixed columns move with their rows.
  std::vector<String> texts(Sources.size());
  std::vector<TObject*> objects(Sources.size());
  for (int32_t i = 0; i < count; ++i) {
    texts[static_cast<size_t>(i)] = G.GridCells(0, First + i);
    objects[static_cast<size_t>(i)] = G.GridObjects(0, First + i);
  }
  ApplyRowOrder(First, Sources);
  for (int32_t i = 0; i < count; ++i) {
    G.SetGridCells(0, First + i, texts[static_cast<size_t>(i)]);
    G.SetGridObjects(0, First + i, objects[static_cast<size_t>(i)]);
  }
}

// A negative FSortRow means there is no row to follow. FEntered is false only while SetRow runs
// and then gets its earlier value back.
void TRevUvarorEvurSteps::FollowSortRow() {
  if (Priv->FSortRow < 0) return;
  TScopedValue<bool> entered(Priv->FEntered, false);
  Priv->FLastRowUpdate = -1;
  G.SetRow(Priv->FSortRow);
}

void TRevUvarorEvurSteps::RunSort(bool Indexed) {
  const int32_t topRow = G.TopRow();
  const int32_t startRow = G.Row();
  {
    TUpdateBracket<TRevUvarorEvur> bracket(G);
    // Footer rows stay below the sorted rows.
    const int32_t first = G.FixedRows();
    // Both bounds are inclusive: 10 rows with one fixed row and one footer sort rows 1 to 8.
    const int32_t last = G.RowCount() - Priv->FFixedFooters - 1;
    const std::vector<int32_t> order =
        Indexed ? SortedRowsIndexed(first, last) : SortedRows(Priv->FSortSettings->Column(), first, last);
    // Set before the reordering because FollowSortRow reads it afterwards. The order above was
    // found while the rows were still in place.
    Priv->FSortRow = startRow;
    ReorderKeepingFirstColumn(first, order);
    if ((Indexed || !Priv->FMouseActions->DisjunctRowSelect()) && Priv->FNavigation->MoveRowOnSort()) FollowSortRow();
    if (!Indexed && G.OnRowUpdate && !Priv->FNavigation->MoveRowOnSort()) G.OnRowUpdate(&G, startRow, G.Row());
    // Comes last, so that a scroll caused by selecting the followed row does not stick.
    if (Priv->FNavigation->KeepScrollOnSort()) G.SetTopRow(topRow);
  }
  if (Priv->FFloatingFooter->Visible()) G.UpdateFooter();
}

void TRevUvarorEvur::QSort() {
  if (Priv->FSortSettings->Column() < 0) return;
  // Rebuilt only when the row count differs, so repeated sorts keep the first arrangement as the
  // one to go back to. A rebuild makes the current order the new origin.
  if (Priv->FSortXRef->Count() != RowCount()) InitSortXRef();
  Priv->FSortIndexList->Clear();
  TRevUvarorEvurSteps(*this).RunSort(false);
}

void TRevUvarorEvur::QSortIndexed() {
  if (Priv->FSortXRef->Count() != RowCount()) InitSortXRef();
  if (Priv->FSortIndexList->Count() == 0) throw EDazGridError(u"No indexes specified for indexed sort");
  TRevUvarorEvurSteps(*this).RunSort(true);
}

// Sorts all rows, fixed and footer rows included, by their remembered origins. With origins 2, 0,
// 1 the order becomes rows 1, 2, 0, which puts origin 0 first.
void TRevUvarorEvur::QUnSort() {
  // Rows added since the cross-reference was built have not moved yet: each
  // stays where it is, after the rows that were there before it.
  const int32_t rows = RowCount();
  const int32_t known = std::min(Priv->FSortXRef->Count(), rows);
  Priv->FUnSortXRef->Clear();
  Priv->FUnSortXRef->SetCapacity(rows);
  for (int32_t r = 0; r < rows; ++r) Priv->FUnSortXRef->Add(r < known ? Priv->FSortXRef->Items(r) : r);
  {
    TUpdateBracket<TRevUvarorEvur> bracket(*this);
    const TIntList& keys = *Priv->FUnSortXRef;
    const std::vector<int32_t> order = TRevUvarorEvurSteps(*this).SortedOrder(
        0, rows - 1, [&keys](int32_t A, int32_t B) { return keys.Items(A) < keys.Items(B); });
    Priv->FSortRow = -1;
    TRevUvarorEvurSteps(*this).ReorderKeepingFirstColumn(0, order);
  }
  // The restored order becomes the new origin, so a second call moves nothing.
  InitSortXRef();
}

void TRevUvarorEvur::Sort(int32_t Column, TSortDirection Direction) {
  Priv->FSortSettings->SetColumn(Column);
  Priv->FSortSettings->SetDirection(Direction);
  QSort();
}

// The direction is whatever the settings hold. With one row or none, the column setting is left
// unchanged too.
void TRevUvarorEvur::SortByColumn(int32_t Col) {
  if (RowCount() <= 1) return;
  Priv->FSortSettings->SetColumn(Col);
  QSort();
}

// Sorts the inclusive range Left to Right only. Unlike QSort it leaves the settings, the index
// list and the selected row alone, and column 0 moves with its rows. FSortRow is -1 meanwhile, so
// no row is followed.
void TRevUvarorEvur::QuickSort(int32_t Col, int32_t Left, int32_t Right) {
  TScopedValue<int32_t> sortRow(Priv->FSortRow, -1);
  TRevUvarorEvurSteps(*this).ApplyRowOrder(Left, TRevUvarorEvurSteps(*this).SortedRows(Col, Left, Right));
}

void TRevUvarorEvur::QuickSortIndexed(int32_t Left, int32_t Right) {
  TScopedValue<int32_t> sortRow(Priv->FSortRow, -1);
  TRevUvarorEvurSteps(*this).ApplyRowOrder(Left, TRevUvarorEvurSteps(*this).SortedRowsIndexed(Left, Right));
}

bool TRevUvarorEvur::SortLine(int32_t Col, int32_t ARow1, int32_t ARow2) {
  // Rows past the grid are not swapped (SortSwapRows), so nothing is sorted.
  if (std::min(ARow1, ARow2) < 0 || std::max(ARow1, ARow2) >= RowCount()) return false;
  // CompareCells gives -1, 0 or 1 in ascending terms, so a result equal to FSortDir means the pair
  // is out of order. Descending with 3 above 7 gives -1, which matches, and the rows swap.
  Priv->FSortDir = Priv->FSortSettings->Direction() == sdDescending ? -1 : 1;
  const bool descending = Priv->FSortDir < 0;
  // Ties go on to the last column whether or not Full is set.
  for (int32_t c = Col; c < TotalColCount(); ++c) {
    const int32_t result = CompareCells(c, ARow1, ARow2, descending);
    if (result == Priv->FSortDir) {
      SortSwapRows(ARow1, ARow2);
      return true;
    }
    if (result != 0) return false;
  }
  return false;
}

// Maps a displayed row to its origin; a row outside the list stands for itself.
int32_t TRevUvarorEvur::SortedRowIndex(int32_t ARow) {
  const bool listed = ARow >= 0 && ARow < Priv->FSortXRef->Count();
  return DisplToRealRow(listed ? Priv->FSortXRef->Items(ARow) : ARow);
}

// The inverse of SortedRowIndex's lookup, by linear search: with origins 2, 0, 1, row 0 is now at
// 1. A row not found gives the list's count, and an empty list gives ARow back.
int32_t TRevUvarorEvur::UnSortedRowIndex(int32_t ARow) {
  const int32_t count = Priv->FSortXRef->Count();
  if (count == 0) return ARow;
  for (int32_t r = 0; r < count; ++r)
    if (Priv->FSortXRef->Items(r) == ARow) return r;
  return count;
}

String TRevUvarorEvur::UnSortedCells(int32_t ACol, int32_t ARow) {
  // ARow equal to the count is not among the origins, so the search returns the count, which is
  // the same row.
  const int32_t row = ARow <= Priv->FSortXRef->Count() ? UnSortedRowIndex(ARow) : ARow;
  return GetCellEx(ACol, row);
}

// Finds the row as UnSortedCells does, so a value written here is read back there under the same
// ARow while the order stands.
void TRevUvarorEvur::SetUnSortedCells(int32_t ACol, int32_t ARow, const String& Value) {
  const int32_t row = ARow <= Priv->FSortXRef->Count() ? UnSortedRowIndex(ARow) : ARow;
  SetCellEx(ACol, row, Value);
}

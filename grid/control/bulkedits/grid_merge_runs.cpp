// Runs of equal cells merged down a column or across a row, splitting them
// again, keeping the columns listed in MergedColumns merged, and joining two
// columns into one.
#include <algorithm>

#include "grid/companions/grid_item.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/cell_properties.h"
#include "grid/model/int_list.h"
#include "platform/rtl/string_utils.h"

namespace {

// Walks First .. Last, merging every run of two or more neighbours that
// Continues joins (asked for each item and the one before it).
template <typename ContinuesRun, typename MergeRun>
void MergeRuns(int32_t First, int32_t Last, ContinuesRun Continues, MergeRun Merge) {
  int32_t runStart = First;
  for (int32_t i = First + 1; i <= Last + 1; ++i) {
    if (i <= Last && Continues(i)) continue;
    if (i - runStart >= 2) Merge(runStart, i - runStart);
    runStart = i;
  }
}

}  // namespace

void TRevUvarorEvur::MergeColumnCells(int32_t ColIndex, bool MainMerge) {
  MergeRuns(
      FixedRows(), RowCount() - Priv->FFixedFooters - 1,
      [&](int32_t r) {
        return Cells(ColIndex, r) == Cells(ColIndex, r - 1) && (MainMerge || RowSpanIdentical(r, r - 1));
      },
      [&](int32_t first, int32_t length) { MergeCells(ColIndex, first, 1, length); });
}

void TRevUvarorEvur::MergeRowCells(int32_t RowIndex, bool MainMerge) {
  MergeRuns(
      FixedCols(), ColCount() - Priv->FFixedRightCols - 1,
      [&](int32_t c) {
        return Cells(c, RowIndex) == Cells(c - 1, RowIndex) && (MainMerge || ColSpanIdentical(c, c - 1));
      },
      [&](int32_t first, int32_t length) { MergeCells(first, RowIndex, length, 1); });
}

void TRevUvarorEvur::SplitColumnCells(int32_t ColIndex) {
  for (int32_t r = 0; r < RowCount() - Priv->FFixedFooters - 1;) {
    if (!IsYMergedCell(ColIndex, r)) {
      ++r;
      continue;
    }
    const int32_t bottom = FullCell(ColIndex, r).Bottom;
    SplitCells(ColIndex, r);
    r = bottom + 1;
  }
}

void TRevUvarorEvur::SplitRowCells(int32_t RowIndex) {
  // Every merged area the row crosses goes, whichever way it runs, a single
  // merged cell too.
  const auto merged = [this, RowIndex](int32_t c) {
    return HasCellProps(c, RowIndex) && CellProperties(c, RowIndex)->CellSpanX() >= 0;
  };
  for (int32_t c = 0; c <= ColCount() - Priv->FFixedRightCols - 2;) {
    if (!merged(c)) {
      ++c;
      continue;
    }
    const int32_t right = FullCell(c, RowIndex).Right;
    SplitCells(c, RowIndex);
    c = right + 1;
  }
}

void TRevUvarorEvur::SplitAllCells() {
  for (int32_t r = 0; r < RowCount(); ++r)
    for (int32_t c = 0; c < ColCount(); ++c)
      if (IsXMergedCell(c, r) || IsYMergedCell(c, r)) SplitCells(c, r);
}

void TRevUvarorEvur::SplitAllColumnCells() {
  for (int32_t c = 0; c < ColCount(); ++c) SplitColumnCells(c);
}

void TRevUvarorEvur::RemergeColumns() {
  for (int32_t i = 0; i < Priv->FMergedColumns->Count(); ++i) MergeColumnCells(Priv->FMergedColumns->Items(i), i == 0);
}

void TRevUvarorEvur::MergedColumnsChanged(TObject* /*Sender*/) {
  SplitAllColumnCells();
  RemergeColumns();
}

void TRevUvarorEvur::MergeCols(int32_t ColIndex1, int32_t ColIndex2, const String& Separator) {
  // A column joined onto itself would lose its texts with the removal.
  const int32_t total = TotalColCount();
  if (ColIndex1 == ColIndex2 || ColIndex1 < 0 || ColIndex2 < 0 || ColIndex1 >= total || ColIndex2 >= total) return;
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  for (int32_t r = FixedRows(); r < RowCount(); ++r)
    SetCells(ColIndex1, r, Trim(Cells(ColIndex1, r) + Separator + Cells(ColIndex2, r)));
  // Hidden rows are joined as well: the removal below takes the second
  // column out of them too, which would lose their texts.
  TGridItems& store = *Priv->FRowItems;
  for (int32_t place = 0; place < store.Rows(); ++place) {
    store.EnsureColumnsAt(place, std::max(ColIndex1, ColIndex2) + 1);
    store.SetTextAt(place, ColIndex1,
                    Trim(store.TextAt(place, ColIndex1) + Separator + store.TextAt(place, ColIndex2)));
  }
  RemoveCols(ColIndex2, 1);
}

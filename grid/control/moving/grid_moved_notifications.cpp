// What follows a column or row that the class library (or MoveColumn and
// MoveRow) moved: the recorded order, the visibility and widths of hidden
// columns, the texts of hidden rows, the sort column, the footer and a
// synchronised grid.
#include <algorithm>
#include <numeric>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/floating_footer.h"
#include "grid/options/sort_settings.h"
#include "grid/options/sync_grid.h"
#include "platform/rtl/scoped_value.h"

namespace {

void ShiftSortColumns(TRevUvarorEvurPrivate& P, int32_t RealFrom, int32_t RealTo) {
  if (P.FSortSettings->Column() >= 0)
    P.FSortSettings->SetColumn(MovedIndex(P.FSortSettings->Column(), RealFrom, RealTo));
  if (!P.FSortSettings->IndexShow()) return;
  for (int32_t i = 0; i < P.FSortIndexList->Count(); ++i) {
    const int32_t entry = P.FSortIndexList->Items(i);
    const int32_t column = MovedIndex(entry & 0xFFFF, RealFrom, RealTo);
    P.FSortIndexList->SetItems(i, static_cast<int32_t>((static_cast<uint32_t>(entry) & ~0xFFFFu) | uint32_t(column)));
  }
}

// The disjunct column selection is kept by displayed column: its flags move
// with the column from FromIndex to ToIndex.
void MoveColumnSelection(TRevUvarorEvurPrivate& P, int32_t FromIndex, int32_t ToIndex) {
  std::vector<bool>& flags = P.FColSelect;
  if (flags.size() <= static_cast<size_t>(std::max(FromIndex, ToIndex)))
    flags.resize(static_cast<size_t>(std::max(FromIndex, ToIndex)) + 1, false);
  const auto first = flags.begin();
  if (FromIndex < ToIndex)
    std::rotate(first + FromIndex, first + FromIndex + 1, first + ToIndex + 1);
  else
    std::rotate(first + ToIndex, first + FromIndex, first + FromIndex + 1);
  TIntList& selected = *P.FSelectedCols;
  for (int32_t i = 0; i < selected.Count(); ++i)
    selected.SetItems(i, MovedIndex(selected.Items(i), FromIndex, ToIndex));
}

}  // namespace

void TRevUvarorEvur::ColumnMoved(int32_t FromIndex, int32_t ToIndex) { HandleColumnMoved(FromIndex, ToIndex); }

void TRevUvarorEvur::RowMoved(int32_t FromIndex, int32_t ToIndex) { HandleRowMoved(FromIndex, ToIndex); }

void TRevUvarorEvur::HandleColumnMoved(int32_t FromIndex, int32_t ToIndex) {
  const int32_t realFrom = DisplToRealCol(FromIndex), realTo = DisplToRealCol(ToIndex);
  if (realFrom < Priv->FColumnOrder->Count() && realTo < Priv->FColumnOrder->Count()) {
    const int32_t entry = Priv->FColumnOrder->Items(realFrom);
    Priv->FColumnOrder->Delete(realFrom);
    Priv->FColumnOrder->Insert(realTo, entry);
  }
  // The displayed widths already moved with the column in the class
  // library's move; only the tables over all real columns are left. A column
  // moved, by either move, keeps the left release from sorting.
  Priv->FMoveFeedback.SetMoved(true);
  auto rotate = [&](auto& table) {
    if (std::max(realFrom, realTo) >= static_cast<int32_t>(table.size())) return;
    auto first = table.begin();
    if (realFrom < realTo)
      std::rotate(first + realFrom, first + realFrom + 1, first + realTo + 1);
    else
      std::rotate(first + realTo, first + realFrom, first + realFrom + 1);
  };
  if (Priv->FNumHidden > 0) {
    TRevUvarorEvurSteps(*this).GrowColumnTables(std::max(realFrom, realTo) + 1);
    rotate(Priv->FVisibleCol);
    rotate(Priv->FAllColWidths);
    SplitAreasTornByMove(true, realFrom, realTo);
    TBaseGrid::ColumnMoved(realFrom, realTo);
  } else {
    SplitAreasTornByMove(true, FromIndex, ToIndex);
    TBaseGrid::ColumnMoved(FromIndex, ToIndex);
  }
  // Hidden rows keep their texts by real column: they move the same way
  // (parked cells moved with the table's columns already).
  TGridItems& store = *Priv->FRowItems;
  for (int32_t place = 0; place < store.Rows(); ++place) {
    store.EnsureColumnsAt(place, std::max(realFrom, realTo) + 1);
    if (store.ParkedAt(place)) continue;
    TStringList* texts = store.ItemAt(place)->Items();
    const String text = texts->Strings(realFrom);
    TObject* object = texts->Objects(realFrom);
    texts->Delete(realFrom);
    texts->InsertObject(realTo, text, object);
  }
  ShiftSortColumns(*Priv, realFrom, realTo);
  MoveColumnSelection(*Priv, FromIndex, ToIndex);
  if (Priv->FFloatingFooter->Visible() && FooterPanel()) FooterPanel()->Invalidate();

  auto* synchronised = dynamic_cast<TRevUvarorEvur*>(Priv->FSyncGrid->Grid());
  if (synchronised && synchronised != this && Priv->FSyncGrid->MoveColumn() && !Priv->FSyncedMove) {
    TScopedValue<bool> synced(synchronised->Priv->FSyncedMove, true);
    synchronised->MoveColumn(FromIndex, ToIndex);
  }
}

void TRevUvarorEvur::HandleRowMoved(int32_t FromIndex, int32_t ToIndex) {
  if (Priv->FFloatingFooter->Visible() && Priv->FFloatingFooter->FooterStyle() == fsFixedLastRow &&
      ToIndex == RowCount() - 1)
    return;
  {
    // The cells move without the event; it fires once, afterwards.
    TScopedValue<TMovedEvent> held(OnRowMoved, TMovedEvent());
    SplitAreasTornByMove(false, FromIndex, ToIndex);
    TBaseGrid::RowMoved(FromIndex, ToIndex);
  }
  // The moved row's flags go with it; the rows between shift by one.
  const int32_t first = std::min(FromIndex, ToIndex), last = std::max(FromIndex, ToIndex);
  std::vector<int32_t> sources(static_cast<size_t>(last - first + 1));
  std::iota(sources.begin(), sources.end(), first);
  if (FromIndex < ToIndex)
    std::rotate(sources.begin(), sources.begin() + 1, sources.end());
  else
    std::rotate(sources.begin(), sources.end() - 1, sources.end());
  TRevUvarorEvurSteps(*this).MoveRowFlagsWithRows(first, sources, true);
  if (Priv->FEnhRowColMove) Priv->FMoveFeedback.SetMoved(true);
  if (OnRowMoved) OnRowMoved(this, FromIndex, ToIndex);

  auto* synchronised = dynamic_cast<TRevUvarorEvur*>(Priv->FSyncGrid->Grid());
  if (synchronised && synchronised != this && Priv->FSyncGrid->MoveRow() && !Priv->FSyncedMove) {
    TScopedValue<bool> synced(synchronised->Priv->FSyncedMove, true);
    synchronised->MoveRow(FromIndex, ToIndex);
  }
}

// Exchanging two cells, two rows or two columns, and looking cells up by
// their text. Rows exchange as units in the cell table (texts and objects of
// every storage column, hidden columns included), so every cell's
// properties stay owned by exactly one cell.
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/control_list.h"
#include "grid/model/wide_text.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/string_list.h"

namespace {

// Moves the cell controls placed at From to To and those at To to From, by
// the coordinate Coord reads and SetCoord writes.
template <typename Read, typename Write>
void ExchangeControls(TControlList& Controls, int32_t From, int32_t To, Read Coord, Write SetCoord) {
  for (int32_t i = 0; i < Controls.Count(); ++i) {
    TControlItem* item = Controls.Control(i);
    if (Coord(*item) == From)
      SetCoord(*item, To);
    else if (Coord(*item) == To)
      SetCoord(*item, From);
  }
}

}  // namespace

void TRevUvarorEvur::SwapCells(TGridCoord FromCell, TGridCoord ToCell) {
  auto stored = [this](TGridCoord c) { return c.X >= 0 && c.Y >= 0 && c.X < TotalColCount() && c.Y < RowCount(); };
  if (!stored(FromCell) || !stored(ToCell)) return;
  const String text = GridCells(FromCell.X, FromCell.Y);
  TObject* object = GridObjects(FromCell.X, FromCell.Y);
  SetGridCells(FromCell.X, FromCell.Y, GridCells(ToCell.X, ToCell.Y));
  SetGridObjects(FromCell.X, FromCell.Y, GridObjects(ToCell.X, ToCell.Y));
  SetGridCells(ToCell.X, ToCell.Y, text);
  SetGridObjects(ToCell.X, ToCell.Y, object);
}

void TRevUvarorEvur::SwapRows(int32_t ARow1, int32_t ARow2) {
  if (ARow1 == ARow2 || ARow1 < 0 || ARow2 < 0 || ARow1 >= RowCount() || ARow2 >= RowCount()) return;
  const int32_t first = std::min(ARow1, ARow2), last = std::max(ARow1, ARow2);
  std::vector<int32_t> sources(static_cast<size_t>(last - first + 1));
  std::iota(sources.begin(), sources.end(), first);
  std::swap(sources.front(), sources.back());
  PermuteRowCells(first, sources);
  TRevUvarorEvurSteps(*this).MoveRowFlagsWithRows(first, sources, true);
  if (const int32_t height = RowHeights(first); height != RowHeights(last)) {
    SetRowHeights(first, RowHeights(last));
    SetRowHeights(last, height);
  }
  ExchangeControls(
      *Priv->FControlList, DisplToRealRow(first), DisplToRealRow(last), [](const TControlItem& c) { return c.Y(); },
      [](TControlItem& c, int32_t v) { c.SetY(v); });
  if (Priv->FControlList->Count() > 0) CellControlsUpdate(false);
  InvalidateRow(first);
  InvalidateRow(last);
}

void TRevUvarorEvur::SwapColumns(int32_t ACol1, int32_t ACol2) {
  const int32_t total = TotalColCount();
  if (ACol1 == ACol2 || ACol1 < 0 || ACol2 < 0 || ACol1 >= total || ACol2 >= total) return;
  for (int32_t r = 0; r < RowCount(); ++r) SwapCells(TGridCoord{ACol1, r}, TGridCoord{ACol2, r});
  // The columns change places as a whole: their records go with them.
  const uint64_t record = HeldColumnRecord(ACol1);
  SetColumnRecord(ACol1, HeldColumnRecord(ACol2));
  SetColumnRecord(ACol2, record);
  // A hidden row keeps its texts apart; they exchange the same way.
  TGridItems& store = *Priv->FRowItems;
  for (int32_t place = 0; place < store.Rows(); ++place) {
    store.EnsureColumnsAt(place, std::max(ACol1, ACol2) + 1);
    const String text = store.TextAt(place, ACol1);
    TObject* object = store.ObjectAt(place, ACol1);
    store.SetTextAt(place, ACol1, store.TextAt(place, ACol2));
    store.SetObjectAt(place, ACol1, store.ObjectAt(place, ACol2));
    store.SetTextAt(place, ACol2, text);
    store.SetObjectAt(place, ACol2, object);
  }
  if (const int32_t width = AllColWidths(ACol1); width != AllColWidths(ACol2)) {
    SetAllColWidths(ACol1, AllColWidths(ACol2));
    SetAllColWidths(ACol2, width);
  }
  if (Priv->FSortSettings->Column() == ACol1)
    Priv->FSortSettings->SetColumn(ACol2);
  else if (Priv->FSortSettings->Column() == ACol2)
    Priv->FSortSettings->SetColumn(ACol1);
  ExchangeControls(
      *Priv->FControlList, ACol1, ACol2, [](const TControlItem& c) { return c.X(); },
      [](TControlItem& c, int32_t v) { c.SetX(v); });
  if (Priv->FControlList->Count() > 0) CellControlsUpdate(false);
  Invalidate();
}

bool TRevUvarorEvur::IsCell(const String& SubStr, int32_t& ACol, int32_t& ARow) {
  for (int32_t r = 0; r < RowCount(); ++r)
    for (int32_t c = 0; c < ColCount(); ++c)
      if (GridCells(c, r) == SubStr) {
        ACol = c;
        ARow = r;
        return true;
      }
  return false;
}

bool TRevUvarorEvur::IsWideCell(int32_t ACol, int32_t ARow) { return IsPackedWideText(Cells(ACol, ARow)); }

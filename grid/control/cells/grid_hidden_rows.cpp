// Hidden rows: a hidden row leaves the cell area for the row store (its texts
// over every storage column, its cells' properties by reference, its height)
// and the rows below move up; showing it puts it back at its place. Filter
// levels hide lists of displayed rows and show them again newest first.
// Every hidden row keeps its real index, whichever road hid it, so real and
// displayed row indices convert both ways through the store's sorted index
// however many levels and rows hidden by hand lie on top of each other.
#include <algorithm>
#include <cassert>
#include <functional>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/int_list.h"
#include "grid/options/floating_footer.h"
#include "platform/rtl/string_utils.h"

namespace {

// The places of the hidden rows that Shows picks, each with the displayed
// row it comes back at: its real index less the rows that stay hidden above it.
template <typename Pick>
TShownRows PlacesOfShownRows(const TGridItems& Store, Pick Shows) {
  TShownRows shown;
  shown.Places.reserve(static_cast<size_t>(Store.Rows()));
  shown.Rows.reserve(static_cast<size_t>(Store.Rows()));
  int32_t firstOfIdx = 0;  // the place of the first row with this place's Idx
  for (int32_t k = 0; k < Store.Rows(); ++k) {
    const int32_t idx = Store.IdxAt(k);
    if (k > 0 && idx != Store.IdxAt(k - 1)) firstOfIdx = k;
    // Below idx lie firstOfIdx hidden rows, of which shown.Places.size() come back.
    if (Shows(k, idx)) {
      shown.Rows.push_back(idx - (firstOfIdx - static_cast<int32_t>(shown.Places.size())));
      shown.Places.push_back(k);
    }
  }
  // A real row has one hidden row: no two rows come back at one place.
  assert(std::adjacent_find(shown.Rows.begin(), shown.Rows.end(), std::greater_equal<>()) == shown.Rows.end());
  return shown;
}

// Whether Idx lies in one of the Ranges of real rows (ascending, apart).
bool InRanges(const std::vector<std::pair<int32_t, int32_t>>& Ranges, int32_t Idx) {
  const auto after = std::upper_bound(Ranges.begin(), Ranges.end(), Idx,
                                      [](int32_t value, const auto& range) { return value < range.first; });
  return after != Ranges.begin() && Idx <= std::prev(after)->second;
}

}  // namespace

void TRevUvarorEvurSteps::KeepWholeMergedAreas(const std::vector<int32_t>& Rows) {
  if (!G.HasCellPropsCreated()) return;
  const int32_t cols = G.TotalColCount();
  for (const int32_t row : Rows)
    for (int32_t c = 0; c < cols; ++c) {
      const TCellProperties* props = G.PropsAt(c, row);
      if (!props || props->CellSpanX() < 0 || props->CellSpanY() < 0 || props->WholeArea().Held) continue;
      const TPoint base = props->GetBaseCell(c, row);
      const TCellProperties* baseProps = G.PropsAt(base.x, base.y);
      // An area of one row goes or stays whole.
      if (!baseProps || baseProps->CellSpanY() <= 0) continue;
      const int32_t spanX = baseProps->CellSpanX(), spanY = baseProps->CellSpanY();
      for (int32_t dy = 0; dy <= spanY; ++dy)
        for (int32_t dx = 0; dx <= spanX; ++dx)
          if (TCellProperties* member = G.PropsAt(base.x + dx, base.y + dy))
            member->SetWholeArea({true, dx, dy, spanX, spanY});
    }
}

void TRevUvarorEvurSteps::FitMergedAreasToShownRows() {
  if (!G.HasCellPropsCreated()) return;
  const int32_t cols = G.TotalColCount();
  for (int32_t row = 0; row < G.RowCount(); ++row)
    for (int32_t c = 0; c < cols; ++c) {
      TCellProperties* props = G.PropsAt(c, row);
      if (!props || !props->WholeArea().Held) continue;
      const TCellProperties::TWholeArea whole = props->WholeArea();
      // The area's shown rows, and those of them above this cell's row.
      const int32_t realRow = G.DisplToRealRow(row), top = realRow - whole.Dy;
      int32_t shown = 0, above = 0;
      for (int32_t r = top; r <= top + whole.SpanY; ++r)
        if (!Priv->FRowItems->Holds(r)) {
          ++shown;
          above += r < realRow;
        }
      const bool everyRowShown = shown == whole.SpanY + 1;
      const int32_t dy = everyRowShown ? whole.Dy : above, spanY = everyRowShown ? whole.SpanY : shown - 1;
      const bool isBase = whole.Dx == 0 && dy == 0;
      props->SetIsBaseCell(isBase);
      props->SetCellSpanX(isBase ? whole.SpanX : whole.Dx);
      props->SetCellSpanY(isBase ? spanY : dy);
      if (everyRowShown) props->SetWholeArea({});
    }
}

int32_t TRevUvarorEvur::NumHiddenRows() const { return Priv->FRowItems->Rows(); }

bool TRevUvarorEvur::IsHiddenRow(int32_t RowIndex) const { return Priv->FRowItems->Holds(RowIndex); }

bool TRevUvarorEvur::IsHiddenRow(int32_t RowIndex, TIntList*& ListHidden) const {
  if (!ListHidden) {
    ListHidden = new TIntList(0, 0);
    for (int32_t k = 0; k < Priv->FRowItems->Rows(); ++k) ListHidden->Add(Priv->FRowItems->IdxAt(k));
  }
  return ListHidden->HasValue(RowIndex);
}

int32_t TRevUvarorEvur::RealToDisplRow(int32_t ARow) const { return ARow - Priv->FRowItems->CountBelow(ARow); }

int32_t TRevUvarorEvur::DisplToRealRow(int32_t ARow) const { return Priv->FRowItems->NthFreeRow(ARow); }

TStringList* TRevUvarorEvur::HiddenRowStrings(int32_t RealRow) const {
  TGridItem* item = Priv->FRowItems->Find(RealRow);
  return item ? item->Items() : nullptr;
}

void TRevUvarorEvur::HideRows(int32_t FromRow, int32_t ToRow) {
  TRevUvarorEvurSteps(*this).HideRealRows(FromRow, ToRow, false);
}

void TRevUvarorEvurSteps::HideRealRows(int32_t FromRow, int32_t ToRow, bool UnderNode) {
  FromRow = std::max(FromRow, 0);
  if (ToRow < FromRow) return;
  const int32_t first = FromRow - Priv->FRowItems->CountBelow(FromRow);  // the displayed index of FromRow
  // Only rows of the range that are shown and exist are hidden; each goes
  // where the store stays in the order of the rows.
  std::vector<int32_t> rows;
  for (int32_t x = FromRow; x <= ToRow && first + static_cast<int32_t>(rows.size()) < G.RowCount(); ++x)
    if (!Priv->FRowItems->Holds(x)) rows.push_back(x);
  if (rows.empty()) return;
  TUpdateBracket<TRevUvarorEvur> bracket(G);
  std::vector<int32_t> displayed(rows.size());
  std::iota(displayed.begin(), displayed.end(), first);
  KeepWholeMergedAreas(displayed);
  std::vector<THiddenRow> hidden;
  hidden.reserve(rows.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    hidden.push_back(RowToHidden(first + static_cast<int32_t>(k)));
    hidden.back().Idx = rows[k];
    hidden.back().UnderNode = UnderNode;
  }
  Priv->FRowItems->AddRows(hidden, true);
  RemoveRowsInternal(first, static_cast<int32_t>(rows.size()), false);
  FitMergedAreasToShownRows();
  G.CellControlsUpdate(false);
}

void TRevUvarorEvur::HideRowsEx(int32_t FromRow, int32_t ToRow) {
  if (Priv->FRowItems->Holds(FromRow)) return;
  const int32_t before = RowCount();
  HideRows(FromRow, ToRow);
  Priv->FMaxRowCount -= before - RowCount();
}

void TRevUvarorEvur::HideRowList(TIntList* RowList) {
  if (!RowList) return;
  std::vector<int32_t> listed;
  listed.reserve(static_cast<size_t>(RowList->Count()));
  for (int32_t i = 0; i < RowList->Count(); ++i) listed.push_back(RowList->Items(i));
  TRevUvarorEvurSteps(*this).HideListedRows(listed, false);
}

void TRevUvarorEvurSteps::HideListedRows(std::vector<int32_t>& listed, bool UnderNode) {
  // Listed rows outside the grid, or out of ascending order, are passed over.
  const int32_t count = G.RowCount();
  auto end = listed.begin();
  for (const int32_t r : listed)
    if (r >= 0 && r < count && (end == listed.begin() || r > end[-1])) *end++ = r;
  listed.erase(end, listed.end());
  // A filter that hides nothing is a level all the same, so that removing
  // levels pairs with applying them. Rows collapsed under nodes are no
  // level: taking filter levels away leaves them hidden.
  const int32_t level = UnderNode ? 0 : ++Priv->FFilterLevel;
  if (listed.empty()) return;
  TUpdateBracket<TRevUvarorEvur> bracket(G);
  // The real rows are found before the first row joins the store, in one
  // walk beside the hidden rows (the listed rows ascend); the parked rows
  // are gathered in the form the store keeps them in.
  KeepWholeMergedAreas(listed);
  TGridItems& store = *Priv->FRowItems;
  TGridItems::TNewRows parked = store.NewRows(listed.size());
  int32_t place = 0, below = 0;  // below: the distinct hidden rows up to the real row
  for (const int32_t row : listed) {
    for (; place < store.Rows() && store.IdxAt(place) <= row + below; ++place)
      if (place == 0 || store.IdxAt(place) != store.IdxAt(place - 1)) ++below;
    THiddenRow hidden = RowToHidden(row);
    hidden.Idx = row + below;
    hidden.Level = level;
    hidden.UnderNode = UnderNode;
    parked.Add(hidden);
  }
  store.AddRows(std::move(parked), false);
  // The rows kept close up in order; the listed rows, now held by the
  // store, go last and are emptied before RowCount cuts them off.
  const int32_t rows = G.RowCount();
  const int32_t kept = rows - static_cast<int32_t>(listed.size());
  MoveRowsLast(listed);
  for (int32_t r = kept; r < rows; ++r) G.EmptyRowCells(r);
  SetStorageRowCount(kept);
  FitMergedAreasToShownRows();
  G.CellControlsUpdate(false);
}

void TRevUvarorEvurSteps::MergeRowsBack(TShownRows Shown) {
  if (Shown.Places.empty()) return;
  TUpdateBracket<TRevUvarorEvur> bracket(G);
  // A blank stand-in row gives way to the rows coming back.
  const bool standIn = std::exchange(Priv->FBlankRowStandIn, false);
  // While the floating footer shows, the grid's last row is the footer: it stays last.
  const int32_t off = !standIn && Priv->FFloatingFooter->Visible() && G.RowCount() > 0 ? 1 : 0;
  const int32_t rows = standIn ? 0 : G.RowCount(), n = static_cast<int32_t>(Shown.Places.size());
  const int32_t shown = rows - off, firstTarget = Shown.Rows.front();
  if (G.Row() >= rows && rows > G.FixedRows() && G.ColCount() > G.FixedCols())
    G.FocusCell(G.FixedCols(), G.FixedRows(), true);
  SetStorageRowCount(rows + n);
  for (int32_t r = rows; r < rows + n; ++r) G.EmptyRowCells(r);
  // A hidden row goes in at its target, or at the first row after the row
  // before it, the shown rows filling the rows between; once the shown rows
  // run out the hidden ones follow each other. The footer comes after them.
  for (int32_t k = 0, next = 0; k < n; ++k) {
    int32_t& row = Shown.Rows[static_cast<size_t>(k)];
    row = std::min(std::max(row, next), shown + k);
    next = row + 1;
  }
  OpenRows(Shown);
  for (size_t k = 0; k < Shown.Places.size(); ++k) HiddenToRow(Shown.Places[k], Shown.Rows[k]);
  Priv->FRowItems->RemovePlaces(Shown.Places);
  if (Priv->FRowItems->Rows() == 0) Priv->FFilterLevel = 0;
  if (Priv->FDestroying) return;
  FitMergedAreasToShownRows();
  G.CellControlsUpdate(false);
  G.DoCellsChanged(TRect{0, std::max(firstTarget, 0), G.ColCount() - 1, G.RowCount() - 1});
}

void TRevUvarorEvur::UnHideRowList() {
  if (Priv->FFilterLevel <= 0) return;
  const int32_t level = Priv->FFilterLevel;
  // Only the rows of this level come back; rows hidden by hand, under a
  // collapsed node or by older levels stay hidden.
  const TGridItems& store = *Priv->FRowItems;
  TRevUvarorEvurSteps(*this).MergeRowsBack(
      PlacesOfShownRows(store, [&store, level](int32_t place, int32_t) { return store.LevelAt(place) == level; }));
  Priv->FFilterLevel = level - 1;
}

void TRevUvarorEvur::UnHideRows(int32_t FromRow, int32_t ToRow) { UnHideRowRanges({{FromRow, ToRow}}); }

void TRevUvarorEvur::UnHideRowRanges(const std::vector<std::pair<int32_t, int32_t>>& Ranges) {
  std::vector<std::pair<int32_t, int32_t>> ranges;
  for (const auto& range : Ranges)
    if (Priv->FRowItems->Holds(range.first)) ranges.push_back(range);
  if (ranges.empty()) return;
  TRevUvarorEvurSteps(*this).MergeRowsBack(
      PlacesOfShownRows(*Priv->FRowItems, [&ranges](int32_t, int32_t Idx) { return InRanges(ranges, Idx); }));
}

void TRevUvarorEvurSteps::ShowRowsUnderNodes(const std::vector<std::pair<int32_t, int32_t>>& Blocks) {
  // Rows hidden by hand or by a filter before the collapse stay hidden.
  const TGridItems& store = *Priv->FRowItems;
  MergeRowsBack(PlacesOfShownRows(store, [&store, &Blocks](int32_t Place, int32_t Idx) {
    return store.UnderNodeAt(Place) && InRanges(Blocks, Idx);
  }));
}

bool TRevUvarorEvurSteps::IsHiddenUnderNode(int32_t RealRow) const {
  const int32_t place = Priv->FRowItems->PlaceOf(RealRow);
  return place >= 0 && Priv->FRowItems->UnderNodeAt(place);
}

void TRevUvarorEvur::UnHideRowsAll() {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  while (Priv->FFilterLevel > 0) UnHideRowList();
  // Rows hidden by hand or under a node: all at once.
  const TGridItems& store = *Priv->FRowItems;
  if (store.Rows() > 0) UnHideRows(store.IdxAt(0), store.IdxAt(store.Rows() - 1));
}

void TRevUvarorEvur::HideSelection() {
  Priv->FOldSelection = Selection();
  SetSelection(TGridRect{ColCount(), RowCount(), ColCount(), RowCount()});
  Priv->FSelHidden = true;
}

void TRevUvarorEvur::UnHideSelection() {
  Priv->FSelHidden = false;
  if (Priv->FOldSelection.Top < RowCount() && Priv->FOldSelection.Left < ColCount()) {
    // Rows or columns may have gone meanwhile: what returns is the part in the grid.
    TGridRect kept = Priv->FOldSelection;
    kept.Right = std::min(kept.Right, ColCount() - 1);
    kept.Bottom = std::min(kept.Bottom, RowCount() - 1);
    SetSelection(kept);
    return;
  }
  const int32_t top = Priv->FFixedRowAlways && FixedRows() == RowCount() ? 0 : FixedRows();
  const int32_t left = Priv->FFixedColAlways && FixedCols() == ColCount() ? 0 : FixedCols();
  SetSelection(TGridRect{left, top, left, top});
}

void TRevUvarorEvurSteps::AddFilterValue(const String& Text) {
  const String value = Trim(Text);
  Priv->FFilterList->Add(value.find(u' ') == String::npos ? value : value + u"=\"" + value + u"\"");
}

void TRevUvarorEvurSteps::AddColumnFilterValues(int32_t Column) {
  for (int32_t r = G.FixedRows(); r < G.RowCount() - Priv->FFixedFooters; ++r) AddFilterValue(G.Cells(Column, r));
  // The rows a filter has taken out offer their values too, unless the rows
  // were narrowed down as the user typed: then only what is shown is offered.
  if (!Priv->FLastFilter.empty() && Priv->FFilterLevel > 0) return;
  for (int32_t k = 0; k < Priv->FRowItems->Rows(); ++k) AddFilterValue(Priv->FRowItems->TextAt(k, Column));
}

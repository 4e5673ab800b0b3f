// Hidden rows: a hidden row leaves the cell area for the row store (its texts
// over every storage column, its cells' properties by reference, its height)
// and the rows below move up; showing it puts it back at its place. Filter
// levels hide lists of displayed rows and show them again newest first.
// Every item keeps its row's real index, whichever road hid it, so real and
// displayed row indices convert both ways through the store's sorted index
// however many levels and rows hidden by hand lie on top of each other.
#include <algorithm>
#include <cassert>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/int_list.h"
#include "grid/options/floating_footer.h"
#include "platform/rtl/string_utils.h"

namespace {

// The items that Shows picks, each with the displayed row it comes back at:
// its real index less the rows that stay hidden above it.
template <typename Pick>
std::vector<std::pair<int32_t, TGridItem*>> PlacesOfShownItems(const TGridItems& Store, Pick Shows) {
  std::vector<std::pair<int32_t, TGridItem*>> places;
  for (TGridItem* item : Store.ItemsByIdx())
    if (Shows(*item)) places.emplace_back(item->Idx(), item);
  // A real row has one item: no two rows come back at one place.
  assert(std::adjacent_find(places.begin(), places.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }) == places.end());
  for (size_t k = 0; k < places.size(); ++k)
    places[k].first -= Store.CountBelow(places[k].first) - static_cast<int32_t>(k);
  return places;
}

}  // namespace

int32_t TRevUvarorEvur::NumHiddenRows() const { return Priv->FRowItems->Count(); }

bool TRevUvarorEvur::IsHiddenRow(int32_t RowIndex) const { return Priv->FRowItems->Holds(RowIndex); }

bool TRevUvarorEvur::IsHiddenRow(int32_t RowIndex, TIntList*& ListHidden) const {
  if (!ListHidden) {
    ListHidden = new TIntList(0, 0);
    for (int32_t i = 0; i < Priv->FRowItems->Count(); ++i) ListHidden->Add(Priv->FRowItems->Item(i)->Idx());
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
  FromRow = std::max(FromRow, 0);
  if (ToRow < FromRow) return;
  const int32_t first = FromRow - Priv->FRowItems->CountBelow(FromRow);  // the displayed index of FromRow
  // Only rows of the range that are shown and exist are hidden; each item
  // goes where the store stays in the order of the rows, behind rows of the
  // range that were hidden before.
  std::vector<int32_t> rows, positions;
  for (int32_t x = FromRow; x <= ToRow && first + static_cast<int32_t>(rows.size()) < RowCount(); ++x)
    if (!Priv->FRowItems->Holds(x)) {
      positions.push_back(Priv->FRowItems->CountBelow(x) + static_cast<int32_t>(rows.size()));
      rows.push_back(x);
    }
  if (rows.empty()) return;
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  for (size_t k = 0; k < rows.size(); ++k) {
    TGridItem* item = Priv->FRowItems->InsertItem(positions[k]);
    TRevUvarorEvurSteps(*this).RowToItem(first + static_cast<int32_t>(k), item);
    item->SetIdx(rows[k]);
  }
  TRevUvarorEvurSteps(*this).RemoveRowsInternal(first, static_cast<int32_t>(rows.size()), false);
  CellControlsUpdate(false);
}

void TRevUvarorEvur::HideRowsEx(int32_t FromRow, int32_t ToRow) {
  if (Priv->FRowItems->Holds(FromRow)) return;
  const int32_t before = RowCount();
  HideRows(FromRow, ToRow);
  Priv->FMaxRowCount -= before - RowCount();
}

void TRevUvarorEvur::HideRowList(TIntList* RowList) {
  if (!RowList) return;
  // Listed rows outside the grid, or out of ascending order, are passed over.
  std::vector<int32_t> listed;
  for (int32_t i = 0; i < RowList->Count(); ++i) {
    const int32_t r = RowList->Items(i);
    if (r >= 0 && r < RowCount() && (listed.empty() || r > listed.back())) listed.push_back(r);
  }
  // A filter that hides nothing is a level all the same, so that removing
  // levels pairs with applying them.
  const int32_t level = ++Priv->FFilterLevel;
  if (listed.empty()) return;
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  // The real rows are found before the first item joins the store.
  std::vector<int32_t> realRows(listed.size());
  std::transform(listed.begin(), listed.end(), realRows.begin(), [this](int32_t r) { return DisplToRealRow(r); });
  for (size_t k = 0; k < listed.size(); ++k) {
    TGridItem* item = Priv->FRowItems->AddItem();
    TRevUvarorEvurSteps(*this).RowToItem(listed[k], item);
    item->SetIdx(realRows[k]);
    item->SetLevel(level);
  }
  // The rows kept close up in order; the listed rows, now held by their
  // items, go last and are emptied before RowCount cuts them off.
  const int32_t rows = RowCount();
  std::vector<int32_t> sources;
  sources.reserve(static_cast<size_t>(rows));
  size_t next = 0;
  for (int32_t r = 0; r < rows; ++r) {
    if (next < listed.size() && listed[next] == r)
      ++next;
    else
      sources.push_back(r);
  }
  sources.insert(sources.end(), listed.begin(), listed.end());
  TRevUvarorEvurSteps(*this).PermuteRows(sources, {});
  const int32_t kept = rows - static_cast<int32_t>(listed.size());
  for (int32_t r = kept; r < rows; ++r) EmptyRowCells(r);
  TRevUvarorEvurSteps(*this).SetStorageRowCount(kept);
  // With every row taken out the grid keeps one emptied row, which is no data.
  Priv->FBlankRowStandIn = kept == 0;
  CellControlsUpdate(false);
}

void TRevUvarorEvurSteps::MergeRowsBack(const std::vector<std::pair<int32_t, TGridItem*>>& Targets) {
  if (Targets.empty()) return;
  TUpdateBracket<TRevUvarorEvur> bracket(G);
  // A blank stand-in row gives way to the rows coming back.
  const bool standIn = std::exchange(Priv->FBlankRowStandIn, false);
  // While the floating footer shows, the grid's last row is the footer: it stays last.
  const int32_t off = !standIn && Priv->FFloatingFooter->Visible() && G.RowCount() > 0 ? 1 : 0;
  const int32_t rows = standIn ? 0 : G.RowCount(), n = static_cast<int32_t>(Targets.size());
  const int32_t shown = rows - off;
  if (G.Row() >= rows && rows > G.FixedRows() && G.ColCount() > G.FixedCols())
    G.FocusCell(G.FixedCols(), G.FixedRows(), true);
  SetStorageRowCount(rows + n);
  for (int32_t r = rows; r < rows + n; ++r) G.EmptyRowCells(r);
  // One pass from the top: an item goes in at its target, the shown rows fill the places between.
  std::vector<int32_t> sources(static_cast<size_t>(rows + n)), heights(static_cast<size_t>(rows + n));
  std::vector<TGridItem*> itemAt(static_cast<size_t>(rows + n), nullptr);
  size_t i = 0;
  int32_t src = 0, fresh = rows;
  for (int32_t dst = 0; dst < shown + n; ++dst) {
    const size_t d = static_cast<size_t>(dst);
    if (i < Targets.size() && (Targets[i].first <= dst || src >= shown)) {
      itemAt[d] = Targets[i++].second;
      sources[d] = fresh++;
      heights[d] = itemAt[d]->Height();
    } else {
      sources[d] = src;
      heights[d] = G.RowHeights(src++);
    }
  }
  for (int32_t k = 0; k < off; ++k) {
    const size_t d = static_cast<size_t>(shown + n + k);
    sources[d] = shown + k;
    heights[d] = G.RowHeights(shown + k);
  }
  PermuteRows(sources, heights);
  for (size_t d = 0; d < itemAt.size(); ++d)
    if (itemAt[d]) ItemToRow(itemAt[d], static_cast<int32_t>(d));
  std::vector<TCollectionItem*> back;
  back.reserve(Targets.size());
  for (const auto& target : Targets) back.push_back(target.second);
  std::sort(back.begin(), back.end(), std::less<>());
  Priv->FRowItems->DeleteWhere(
      [&back](TCollectionItem* item) { return std::binary_search(back.begin(), back.end(), item, std::less<>()); });
  if (Priv->FRowItems->Count() == 0) Priv->FFilterLevel = 0;
  if (Priv->FDestroying) return;
  G.CellControlsUpdate(false);
  G.DoCellsChanged(TRect{0, std::max(Targets.front().first, 0), G.ColCount() - 1, G.RowCount() - 1});
}

void TRevUvarorEvur::UnHideRowList() {
  if (Priv->FFilterLevel <= 0) return;
  const int32_t level = Priv->FFilterLevel;
  // Only the rows of this level come back; rows hidden by hand, under a
  // collapsed node or by older levels stay hidden.
  TRevUvarorEvurSteps(*this).MergeRowsBack(
      PlacesOfShownItems(*Priv->FRowItems, [level](const TGridItem& item) { return item.Level() == level; }));
  Priv->FFilterLevel = level - 1;
}

void TRevUvarorEvur::UnHideRows(int32_t FromRow, int32_t ToRow) { UnHideRowRanges({{FromRow, ToRow}}); }

void TRevUvarorEvur::UnHideRowRanges(const std::vector<std::pair<int32_t, int32_t>>& Ranges) {
  std::vector<std::pair<int32_t, int32_t>> ranges;
  for (const auto& range : Ranges)
    if (Priv->FRowItems->Holds(range.first)) ranges.push_back(range);
  if (ranges.empty()) return;
  const auto inRanges = [&ranges](int32_t Idx) {
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), Idx,
                                        [](int32_t value, const auto& range) { return value < range.first; });
    return after != ranges.begin() && Idx <= std::prev(after)->second;
  };
  TRevUvarorEvurSteps(*this).MergeRowsBack(
      PlacesOfShownItems(*Priv->FRowItems, [&inRanges](const TGridItem& item) { return inRanges(item.Idx()); }));
}

void TRevUvarorEvur::UnHideRowsAll() {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  while (Priv->FFilterLevel > 0) UnHideRowList();
  // Rows hidden by hand or under a node: all at once.
  const std::vector<int32_t>& hidden = Priv->FRowItems->SortedIdx();
  if (!hidden.empty()) UnHideRows(hidden.front(), hidden.back());
}

void TRevUvarorEvur::HideSelection() {
  Priv->FOldSelection = Selection();
  SetSelection(TGridRect{ColCount(), RowCount(), ColCount(), RowCount()});
  Priv->FSelHidden = true;
}

void TRevUvarorEvur::UnHideSelection() {
  Priv->FSelHidden = false;
  if (Priv->FOldSelection.Top < RowCount() && Priv->FOldSelection.Left < ColCount()) {
    SetSelection(Priv->FOldSelection);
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
  // The rows a filter has taken out offer their values too.
  for (int32_t i = 0; i < Priv->FRowItems->Count(); ++i) AddFilterValue(Priv->FRowItems->Item(i)->Text(Column));
}

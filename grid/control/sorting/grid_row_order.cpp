// Putting rows into a sorted order. The order is found first, by a merge
// sort over row numbers that reads the cells where they are (the first sort
// column's keys read once per row); then the rows
// move once, as SortSwapRows moves two: texts and objects of every storage
// column (or only the sort column's with SortSettings.SingleColumn), heights,
// the cross-reference entries, the disjunct row selection (with
// Navigation.MoveRowOnSort), the modified flags (while ShowModified is
// enabled) and the enabled flags; the row the sort started on is followed.
#include <algorithm>
#include <cassert>
#include <memory>
#include <numeric>
#include <unordered_map>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/sorting/sort_keys.h"
#include "grid/model/control_list.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/merge_sort.h"
#include "platform/rtl/scoped_value.h"
#include "platform/rtl/string_utils.h"

namespace {

// The style every comparison of a sort takes, when it is one.
enum class TSingleStyle { Numbers, Text, Mixed };

}  // namespace

namespace {

void MoveCellControlsWithRows(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, int32_t First,
                              const std::vector<int32_t>& Sources) {
  if (P.FControlList->Count() == 0) return;
  std::unordered_map<int32_t, int32_t> newRealRows;
  for (size_t i = 0; i < Sources.size(); ++i)
    newRealRows[Grid.DisplToRealRow(Sources[i])] = Grid.DisplToRealRow(First + static_cast<int32_t>(i));
  for (int32_t i = 0; i < P.FControlList->Count(); ++i) {
    TControlItem* item = P.FControlList->Control(i);
    if (const auto moved = newRealRows.find(item->Y()); moved != newRealRows.end()) item->SetY(moved->second);
  }
  Grid.CellControlsUpdate(false);
}

}  // namespace

std::vector<int32_t> TRevUvarorEvurSteps::SortedOrder(int32_t Left, int32_t Right,
                                                      const std::function<bool(int32_t, int32_t)>& Less,
                                                      int32_t KeyColumn) {
  std::vector<int32_t> rows;
  if (Left < 0 || Right >= G.RowCount() || Right <= Left) return rows;
  rows.resize(static_cast<size_t>(Right - Left + 1));
  std::iota(rows.begin(), rows.end(), Left);
  std::unique_ptr<TSortKeys> keys;
  if (KeyColumn >= 0) keys = std::make_unique<TSortKeys>(KeyColumn, Right + 1);
  TScopedValue<TSortKeys*> keeping(Priv->FSortKeys, keys.get());
  MergeSort(rows, Less);
  return rows;
}

std::vector<int32_t> TRevUvarorEvurSteps::SortedRows(int32_t Col, int32_t Left, int32_t Right) {
  Priv->FSortDir = Priv->FSortSettings->Direction() == sdDescending ? -1 : 1;
  const TSortSettings& settings = *Priv->FSortSettings;
  // When every row of the sort column compares in one style (every text a
  // number, or plain texts), the first column's values are read once per
  // row and compared directly: the same merge sort asks the same
  // comparisons and counts them, and ties go on to the next columns through
  // the general comparison as before. Without an OnGetFormat handler the
  // style, prefix and suffix are the same for every comparison; displayed
  // texts are read once per row either way, here in row order, so only
  // handlers that could see that order keep the general road.
  const bool eventsSeeReads = settings.SortOnVirtualCells() && (G.OnGetDisplText || G.OnGetDisplWideText);
  // A grid class may give the column a style of its own without the event.
  const auto formatAsSettingsSay = [&] {
    const TSortStyle asked = settings.AutoFormat() ? ssAutomatic : settings.IgnoreCase() ? ssAlphaNoCase : ssAlphabetic;
    TSortStyle style = asked;
    String prefix, suffix;
    G.DoGetFormat(Col, style, prefix, suffix);
    return style == asked && prefix.empty() && suffix.empty();
  };
  if (!G.OnGetFormat && !eventsSeeReads && !Priv->FIgnoreColumns->HasValue(Col) && Left >= 0 && Right < G.RowCount() &&
      Right > Left && formatAsSettingsSay()) {
    const bool descending = settings.Direction() == sdDescending;
    const int32_t lastColumn = settings.Full() ? G.TotalColCount() - 1 : Col;
    const auto nextColumns = [&](int32_t A, int32_t B) {
      if (Col >= lastColumn) return 0;
      for (int32_t c = Col + 1; c <= lastColumn; ++c) {
        const int32_t result = Priv->FIgnoreColumns->HasValue(c) ? 0 : G.CompareCells(c, A, B, descending);
        if (result != 0) return result;
      }
      return 0;
    };
    // What each row reads as, by its place in the range: the number of a
    // number, the text of a text. The style detection asks each cell for its
    // kind and number, and a text for a date or time separator: rows that all
    // answer alike give every comparison one style.
    const auto rows = static_cast<size_t>(Right - Left + 1);
    // Every row of a one-style range adds to one of the two, so a row's
    // value lies at its place in the range (the room of the other one is
    // never written).
    std::vector<double> numbers;
    std::vector<String> texts;
    numbers.reserve(rows);
    texts.reserve(rows);
    const char16_t dateSep = FormatSettings.DateSeparator, timeSep = FormatSettings.TimeSeparator;
    // The reads keep nothing aside: keys of a sort this one runs inside are not its own.
    TScopedValue<TSortKeys*> keepingNone(Priv->FSortKeys, nullptr);
    TSingleStyle style = settings.AutoFormat() ? TSingleStyle::Numbers : TSingleStyle::Text;
    for (int32_t r = Left; r <= Right && style != TSingleStyle::Mixed; ++r) {
      TSortCell cell{Col, r, nullptr, {}};
      if (!settings.AutoFormat()) {
        SortText(cell);
        texts.push_back(std::move(cell.Scratch));
        continue;
      }
      switch (SortCellType(cell)) {
        case ctCheckBox:
        case ctDataCheckBox:
        case ctVirtCheckBox:
        case ctRowCheckBox: style = TSingleStyle::Mixed; continue;
        default: break;
      }
      const bool number = SortIsNumber(cell);
      if (number != (style == TSingleStyle::Numbers)) {
        // Numbers and texts mix; the first row alone decides which it starts with.
        style = r == Left ? TSingleStyle::Text : TSingleStyle::Mixed;
        if (style == TSingleStyle::Mixed) continue;
      }
      if (number) {
        double value = 0;
        bool empty = false;
        // A number the conversion cannot read takes the general road.
        if (!SortNumber(cell, String(), String(), false, value, empty)) style = TSingleStyle::Mixed;
        assert(!empty);
        numbers.push_back(value);
      } else {
        String& text = cell.Scratch;  // where the number test read it
        if (text.find(dateSep) != String::npos || text.find(timeSep) != String::npos) style = TSingleStyle::Mixed;
        texts.push_back(std::move(text));
      }
    }
    std::vector<int32_t> order(rows);
    std::iota(order.begin(), order.end(), Left);
    if (style == TSingleStyle::Numbers) {
      // Number texts are never empty, so no blank is placed here.
      const auto compare = [&](int32_t A, int32_t B) {
        ++Priv->FCompares;
        const double difference = numbers[static_cast<size_t>(A - Left)] - numbers[static_cast<size_t>(B - Left)];
        const int32_t result = difference < 0 ? -1 : difference > 0 ? 1 : 0;
        return result != 0 ? result : nextColumns(A, B);
      };
      MergeSort(order, [&](int32_t A, int32_t B) { return compare(B, A) == Priv->FSortDir; });
      return order;
    }
    if (style == TSingleStyle::Text) {
      const auto placeBlanks = [&settings, descending](int32_t Result, bool Empty1, bool Empty2) {
        if (!settings.IgnoreBlanks() || Empty1 == Empty2) return Result;
        const int32_t firstBlank = settings.BlankPos() == blLast ? 1 : -1;
        const int32_t ascending = Empty1 ? firstBlank : -firstBlank;
        return descending ? -ascending : ascending;
      };
      const bool ignoreCase = settings.IgnoreCase();
      const auto compare = [&](int32_t A, int32_t B) {
        ++Priv->FCompares;
        const String& a = texts[static_cast<size_t>(A - Left)];
        const String& b = texts[static_cast<size_t>(B - Left)];
        const int order = ignoreCase ? CompareText(a, b) : CompareStr(a, b);
        const int32_t result = placeBlanks(order < 0 ? -1 : order > 0 ? 1 : 0, a.empty(), b.empty());
        return result != 0 ? result : nextColumns(A, B);
      };
      MergeSort(order, [&](int32_t A, int32_t B) { return compare(B, A) == Priv->FSortDir; });
      return order;
    }
  }
  // A row goes before another when the other compares as lying further in
  // the sort direction.
  return SortedOrder(
      Left, Right, [this, Col](int32_t A, int32_t B) { return G.CompareRows(Col, B, A) == Priv->FSortDir; }, Col);
}

std::vector<int32_t> TRevUvarorEvurSteps::SortedRowsIndexed(int32_t Left, int32_t Right) {
  Priv->FSortDir = 1;
  const int32_t keyColumn = Priv->FSortIndexList->Count() > 0 ? Priv->FSortIndexList->SortColumns(0) : -1;
  return SortedOrder(
      Left, Right, [this](int32_t A, int32_t B) { return G.CompareRowsIndexed(0, B, A) == 1; }, keyColumn);
}

// The controls placed in cells go with their rows; the control list keeps
// real rows.

void TRevUvarorEvurSteps::ApplyRowOrder(int32_t First, const std::vector<int32_t>& Sources) {
  const int32_t count = static_cast<int32_t>(Sources.size());
  int32_t moves = 0;
  for (int32_t i = 0; i < count; ++i) moves += Sources[static_cast<size_t>(i)] != First + i;
  if (moves == 0) return;
  Priv->FSwaps += moves;

  // Cross-reference entries inside the list follow their rows.
  const int32_t xrefCount = Priv->FSortXRef->Count();
  if (First + count <= xrefCount) {
    std::vector<int32_t> entries(Sources.size());
    for (size_t i = 0; i < Sources.size(); ++i) entries[i] = Priv->FSortXRef->Items(Sources[i]);
    for (size_t i = 0; i < Sources.size(); ++i) Priv->FSortXRef->SetItems(First + static_cast<int32_t>(i), entries[i]);
  }

  if (Priv->FSortSettings->SingleColumn()) {
    const int32_t col = Priv->FSortSettings->Column();
    std::vector<String> texts(Sources.size());
    std::vector<TObject*> objects(Sources.size());
    for (size_t i = 0; i < Sources.size(); ++i) {
      texts[i] = G.Cells(col, Sources[i]);
      objects[i] = G.GridObjects(col, Sources[i]);
    }
    for (size_t i = 0; i < Sources.size(); ++i) {
      const int32_t row = First + static_cast<int32_t>(i);
      G.SetCells(col, row, texts[i]);
      G.SetGridObjects(col, row, objects[i]);
    }
  } else {
    std::vector<int32_t> heights;
    if (G.FRows.HasCustomExtents())
      for (int32_t source : Sources) heights.push_back(G.FRows.Extent(source));
    G.PermuteRowCells(First, Sources);
    MoveCellControlsWithRows(G, *Priv, First, Sources);
    if (!heights.empty()) {
      for (int32_t i = 0; i < count; ++i) G.FRows.SetExtent(First + i, heights[static_cast<size_t>(i)]);
      G.RowHeightsChanged();
    }
    MoveRowFlagsWithRows(First, Sources,
                         Priv->FMouseActions->DisjunctRowSelect() && Priv->FNavigation->MoveRowOnSort());
  }

  if (Priv->FSortRow >= First && Priv->FSortRow < First + count) {
    const auto at = std::find(Sources.begin(), Sources.end(), Priv->FSortRow);
    Priv->FSortRow = First + static_cast<int32_t>(at - Sources.begin());
  }
}

void TRevUvarorEvur::SortSwapRows(int32_t ARow1, int32_t ARow2) {
  const int32_t first = std::min(ARow1, ARow2);
  const int32_t last = std::max(ARow1, ARow2);
  // A row past the grid has nothing to give: the swap would empty the other.
  if (first == last || first < 0 || last >= RowCount()) return;
  std::vector<int32_t> sources(static_cast<size_t>(last - first + 1));
  std::iota(sources.begin(), sources.end(), first);
  std::swap(sources.front(), sources.back());
  TRevUvarorEvurSteps(*this).ApplyRowOrder(first, sources);
}

// Putting rows into a sorted order. The order is found first, by a merge
// sort over row numbers that reads the cells where they are (the first sort
// column's keys read once per row); then the rows
// move once, as SortSwapRows moves two: texts and objects of every storage
// column (or only the sort column's with SortSettings.SingleColumn), heights,
// the cross-reference entries, the disjunct row selection (with
// Navigation.MoveRowOnSort), the modified flags (while ShowModified is
// enabled) and the enabled flags; the row the sort started on is followed.
#include <algorithm>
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
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/merge_sort.h"
#include "platform/rtl/scoped_value.h"
#include "platform/rtl/string_utils.h"

namespace {

// The style every comparison of a sort takes, when it is one.
enum class TSingleStyle { Numbers, Text, Mixed };

// A row's number as the numeric comparison reads it.
struct TSortedNumber {
  double Value = 0;
  bool Empty = false;
};

}  // namespace

std::vector<int32_t> TRevUvarorEvur::SortedOrder(int32_t Left, int32_t Right,
                                                 const std::function<bool(int32_t, int32_t)>& Less, int32_t KeyColumn) {
  std::vector<int32_t> rows;
  if (Left < 0 || Right >= RowCount() || Right <= Left) return rows;
  rows.resize(static_cast<size_t>(Right - Left + 1));
  std::iota(rows.begin(), rows.end(), Left);
  std::unique_ptr<TSortKeys> keys;
  if (KeyColumn >= 0) keys = std::make_unique<TSortKeys>(KeyColumn, Right + 1);
  TScopedValue<TSortKeys*> keeping(Priv->FSortKeys, keys.get());
  MergeSort(rows, Less);
  return rows;
}

std::vector<int32_t> TRevUvarorEvur::SortedRows(int32_t Col, int32_t Left, int32_t Right) {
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
  const bool eventsSeeReads = settings.SortOnVirtualCells() && (OnGetDisplText || OnGetDisplWideText);
  if (!OnGetFormat && !eventsSeeReads && !Priv->FIgnoreColumns->HasValue(Col) && Left >= 0 && Right < RowCount() &&
      Right > Left) {
    TSortKeys keys(Col, Right + 1);
    TScopedValue<TSortKeys*> keeping(Priv->FSortKeys, &keys);
    const size_t count = static_cast<size_t>(Right - Left + 1);
    std::vector<TSortCell> cells(count);
    for (size_t i = 0; i < count; ++i) cells[i] = TSortCell{Col, Left + static_cast<int32_t>(i), nullptr, {}};
    const bool descending = settings.Direction() == sdDescending;
    const auto placeBlanks = [&settings, descending](int32_t Result, bool Empty1, bool Empty2) {
      if (!settings.IgnoreBlanks() || Empty1 == Empty2) return Result;
      const int32_t firstBlank = settings.BlankPos() == blLast ? 1 : -1;
      const int32_t ascending = Empty1 ? firstBlank : -firstBlank;
      return descending ? -ascending : ascending;
    };
    const int32_t lastColumn = settings.Full() ? TotalColCount() - 1 : Col;
    const auto nextColumns = [&](int32_t A, int32_t B) {
      for (int32_t c = Col + 1; c <= lastColumn; ++c) {
        const int32_t result = Priv->FIgnoreColumns->HasValue(c) ? 0 : CompareCells(c, A, B, descending);
        if (result != 0) return result;
      }
      return 0;
    };
    std::vector<int32_t> rows(count);
    std::iota(rows.begin(), rows.end(), Left);
    // The style detection asks the first cell of each comparison for its
    // kind and number, and for a date or time separator in both texts: rows
    // that all answer alike give every comparison one style.
    const auto detectedStyle = [&] {
      const char16_t dateSep = FormatSettings.DateSeparator, timeSep = FormatSettings.TimeSeparator;
      size_t numbers = 0;
      for (TSortCell& cell : cells) {
        switch (SortCellType(cell)) {
          case ctCheckBox:
          case ctDataCheckBox:
          case ctVirtCheckBox:
          case ctRowCheckBox: return TSingleStyle::Mixed;
          default: break;
        }
        if (SortIsNumber(cell)) {
          ++numbers;
        } else {
          const String& text = SortText(cell);
          if (text.find(dateSep) != String::npos || text.find(timeSep) != String::npos) return TSingleStyle::Mixed;
        }
      }
      return numbers == cells.size() ? TSingleStyle::Numbers : numbers == 0 ? TSingleStyle::Text : TSingleStyle::Mixed;
    };
    const TSingleStyle style = settings.AutoFormat() ? detectedStyle() : TSingleStyle::Text;
    if (style == TSingleStyle::Numbers) {
      std::vector<TSortedNumber> numbers(count);
      bool allRead = true;
      for (size_t i = 0; i < count && allRead; ++i)
        allRead = SortNumber(cells[i], String(), String(), false, numbers[i].Value, numbers[i].Empty);
      if (allRead) {
        const auto compare = [&](int32_t A, int32_t B) {
          ++Priv->FCompares;
          const TSortedNumber& a = numbers[static_cast<size_t>(A - Left)];
          const TSortedNumber& b = numbers[static_cast<size_t>(B - Left)];
          const double difference = a.Value - b.Value;
          const int32_t result = placeBlanks(difference < 0 ? -1 : difference > 0 ? 1 : 0, a.Empty, b.Empty);
          return result != 0 ? result : nextColumns(A, B);
        };
        MergeSort(rows, [&](int32_t A, int32_t B) { return compare(B, A) == Priv->FSortDir; });
        return rows;
      }
    } else if (style == TSingleStyle::Text) {
      std::vector<const String*> texts(count);
      for (size_t i = 0; i < count; ++i) texts[i] = &SortText(cells[i]);
      const bool ignoreCase = settings.IgnoreCase();
      const auto compare = [&](int32_t A, int32_t B) {
        ++Priv->FCompares;
        const String& a = *texts[static_cast<size_t>(A - Left)];
        const String& b = *texts[static_cast<size_t>(B - Left)];
        const int order = ignoreCase ? CompareText(a, b) : CompareStr(a, b);
        const int32_t result = placeBlanks(order < 0 ? -1 : order > 0 ? 1 : 0, a.empty(), b.empty());
        return result != 0 ? result : nextColumns(A, B);
      };
      MergeSort(rows, [&](int32_t A, int32_t B) { return compare(B, A) == Priv->FSortDir; });
      return rows;
    }
  }
  // A row goes before another when the other compares as lying further in
  // the sort direction.
  return SortedOrder(
      Left, Right, [this, Col](int32_t A, int32_t B) { return CompareRows(Col, B, A) == Priv->FSortDir; }, Col);
}

std::vector<int32_t> TRevUvarorEvur::SortedRowsIndexed(int32_t Left, int32_t Right) {
  Priv->FSortDir = 1;
  const int32_t keyColumn = Priv->FSortIndexList->Count() > 0 ? Priv->FSortIndexList->SortColumns(0) : -1;
  return SortedOrder(
      Left, Right, [this](int32_t A, int32_t B) { return CompareRowsIndexed(0, B, A) == 1; }, keyColumn);
}

void TRevUvarorEvur::MoveRowFlags(TIntList& Flags, bool Indexed, int32_t First, const std::vector<int32_t>& Sources) {
  // Indexed flags hold 1 at a row's real index; listed flags hold the real
  // indices of the rows that have them.
  auto has = [&](int32_t RealRow) {
    return Indexed ? RealRow < Flags.Count() && Flags.Items(RealRow) == 1 : Flags.HasValue(RealRow);
  };
  std::vector<char> moved(Sources.size());
  for (size_t i = 0; i < Sources.size(); ++i) moved[i] = has(DisplToRealRow(Sources[i]));
  for (size_t i = 0; i < Sources.size(); ++i) {
    const int32_t real = DisplToRealRow(First + static_cast<int32_t>(i));
    if (Indexed) {
      if (real < Flags.Count())
        Flags.SetItems(real, moved[i] ? 1 : 0);
      else if (moved[i]) {
        while (Flags.Count() < real) Flags.Add(0);
        Flags.Add(1);
      }
    } else if (has(real) != static_cast<bool>(moved[i])) {
      if (moved[i])
        Flags.Add(real);
      else
        Flags.DeleteValue(real);
    }
  }
}

// The controls placed in cells go with their rows; the control list keeps
// real rows.
void TRevUvarorEvur::MoveCellControlsWithRows(int32_t First, const std::vector<int32_t>& Sources) {
  if (Priv->FControlList->Count() == 0) return;
  std::unordered_map<int32_t, int32_t> newRealRows;
  for (size_t i = 0; i < Sources.size(); ++i)
    newRealRows[DisplToRealRow(Sources[i])] = DisplToRealRow(First + static_cast<int32_t>(i));
  for (int32_t i = 0; i < Priv->FControlList->Count(); ++i) {
    TControlItem* item = Priv->FControlList->Control(i);
    if (const auto moved = newRealRows.find(item->Y()); moved != newRealRows.end()) item->SetY(moved->second);
  }
  CellControlsUpdate(false);
}

void TRevUvarorEvur::ApplyRowOrder(int32_t First, const std::vector<int32_t>& Sources) {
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
      texts[i] = Cells(col, Sources[i]);
      objects[i] = GridObjects(col, Sources[i]);
    }
    for (size_t i = 0; i < Sources.size(); ++i) {
      const int32_t row = First + static_cast<int32_t>(i);
      SetCells(col, row, texts[i]);
      SetGridObjects(col, row, objects[i]);
    }
  } else {
    std::vector<int32_t> heights;
    if (FRows.HasCustomExtents())
      for (int32_t source : Sources) heights.push_back(FRows.Extent(source));
    PermuteRowCells(First, Sources);
    MoveCellControlsWithRows(First, Sources);
    if (!heights.empty()) {
      for (int32_t i = 0; i < count; ++i) FRows.SetExtent(First + i, heights[static_cast<size_t>(i)]);
      RowHeightsChanged();
    }
    if (Priv->FMouseActions->DisjunctRowSelect() && Priv->FNavigation->MoveRowOnSort()) {
      MoveRowFlags(*Priv->FSelectedRows, false, First, Sources);
      // The per-row selection flags read by RowSelect follow the list.
      for (int32_t i = 0; i < count; ++i) {
        const auto real = static_cast<size_t>(DisplToRealRow(First + i));
        const bool selected = Priv->FSelectedRows->HasValue(static_cast<int32_t>(real));
        if (real >= Priv->FRowSelect.size() && selected) Priv->FRowSelect.resize(real + 1, false);
        if (real < Priv->FRowSelect.size()) Priv->FRowSelect[real] = selected;
      }
    }
    if (Priv->FShowModified->Enabled()) MoveRowFlags(*Priv->FModifiedRows, true, First, Sources);
    // A disabled row stays disabled wherever its data goes.
    if (Priv->FUseEnabledRows) MoveRowFlags(*Priv->FEnabledRows, true, First, Sources);
  }

  if (Priv->FSortRow >= First && Priv->FSortRow < First + count) {
    const auto at = std::find(Sources.begin(), Sources.end(), Priv->FSortRow);
    Priv->FSortRow = First + static_cast<int32_t>(at - Sources.begin());
  }
}

void TRevUvarorEvur::SortSwapRows(int32_t ARow1, int32_t ARow2) {
  if (ARow1 == ARow2 || ARow1 < 0 || ARow2 < 0) return;
  const int32_t first = std::min(ARow1, ARow2);
  const int32_t last = std::max(ARow1, ARow2);
  std::vector<int32_t> sources(static_cast<size_t>(last - first + 1));
  std::iota(sources.begin(), sources.end(), first);
  std::swap(sources.front(), sources.back());
  ApplyRowOrder(first, sources);
}

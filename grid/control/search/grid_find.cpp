// Finding cells by their text: the one-cell test, the scan over a range of
// cells column by column or row by row, forward or backward, and on top of
// it FindFirst and FindNext, Replace and the keyboard's incremental search
// on the sort column.
#include <algorithm>
#include <set>
#include <utility>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/string_utils.h"
#include "rendering/markup/markup_text.h"
#include "rendering/text/filter_expression.h"

namespace {

// A search text of two double quotes stands for an empty cell.
const String kEmptyCellSearch = u"\"\"";

TGridRect FindRange(TRevUvarorEvur& Grid, TFindParams FindParams) {
  TGridRect range{Grid.FixedCols(), Grid.FixedRows(), Grid.ColCount() - Grid.FixedRightCols() - 1,
                  Grid.RowCount() - Grid.FixedFooters() - 1};
  if (FindParams.Contains(fnIncludeFixed)) range = {0, 0, Grid.ColCount() - 1, Grid.RowCount() - 1};
  if (FindParams.Contains(fnSelectedCells)) range = Grid.Selection();
  if (FindParams.Contains(fnIncludeHiddenColumns)) range.Right += Grid.NumHiddenColumns();
  if (FindParams.Contains(fnIncludeHiddenRows)) range.Bottom += Grid.NumHiddenRows();
  return range;
}

}  // namespace

bool TRevUvarorEvurSteps::CellMatchesFind(int32_t ACol, int32_t ARow, bool Wide) {
  const bool matchCase = Priv->FFindParams.Contains(fnMatchCase);
  const int32_t col = Priv->FFindParams.Contains(fnIncludeHiddenColumns) ? ACol : G.DisplToRealCol(ACol);
  String value = Priv->FFindParams.Contains(fnIncludeHiddenRows) ? G.AllCells(col, ARow) : G.GetCellEx(col, ARow);
  if (!Wide && Priv->FFindParams.Contains(fnIgnoreHTMLTags)) value = MarkupToPlainText(value);
  if (!matchCase) value = Wide ? WideUpperCase(value) : AnsiUpperCase(value);
  const String& sought = Wide ? Priv->FSearchCacheWide : Priv->FSearchCache;
  if (sought == kEmptyCellSearch) return value.empty();
  if (Priv->FFindParams.Contains(fnMatchRegular)) return MatchesFilterExpression(sought, value, matchCase);
  const int32_t at = Pos(sought, value);
  const bool hit = Priv->FFindParams.Contains(fnMatchStart) ? at == 1 : at > 0;
  return hit && (!Priv->FFindParams.Contains(fnMatchFull) || value == sought);
}

TPoint TRevUvarorEvurSteps::FindCell(TPoint StartCell, const String& s, TFindParams FindParams, bool Wide) {
  Priv->FFindParams = FindParams;
  Priv->FFindBusy = true;
  const bool matchCase = FindParams.Contains(fnMatchCase);
  Priv->FSearchCache = matchCase ? s : AnsiUpperCase(s);
  Priv->FSearchCacheWide = matchCase ? s : WideUpperCase(s);
  if (G.ColCount() <= G.FixedCols() || G.RowCount() == 0 || G.TotalRowCount() == G.FixedRows()) {
    Priv->FFindBusy = false;
    return {-1, -1};
  }

  const TGridRect range = FindRange(G, FindParams);
  // The scan area: the range, or the one row or column the find keeps to.
  // Over hidden rows (columns) the scan counts real ones: the current row
  // (column) is the one stored where the current cell shows.
  TGridRect area = range;
  if (FindParams.Contains(fnFindInPresetRow))
    area.Top = area.Bottom = Priv->FFindRow;
  else if (FindParams.Contains(fnFindInCurrentRow))
    area.Top = area.Bottom = FindParams.Contains(fnIncludeHiddenRows) ? G.DisplToRealRow(G.Row()) : G.Row();
  if (FindParams.Contains(fnFindInPresetCol))
    area.Left = area.Right = Priv->FFindCol;
  else if (FindParams.Contains(fnFindInCurrentCol))
    area.Left = area.Right = FindParams.Contains(fnIncludeHiddenColumns) ? G.DisplToRealCol(G.Col()) : G.Col();

  // Row by row (columns inside) or column by column (rows inside).
  const bool byRows = FindParams.Contains(fnDirectionLeftRight);
  const bool backward = FindParams.Contains(fnBackward);
  const int32_t step = backward ? -1 : 1;
  const int32_t outerFirst = byRows ? area.Top : area.Left, outerLast = byRows ? area.Bottom : area.Right;
  const int32_t innerFirst = byRows ? area.Left : area.Top, innerLast = byRows ? area.Right : area.Bottom;
  const auto before = [backward](int32_t a, int32_t b) { return backward ? a > b : a < b; };
  const int32_t outerEnd = backward ? outerFirst : outerLast;
  const int32_t innerEnd = backward ? innerFirst : innerLast;
  int32_t outer = backward ? outerLast : outerFirst;
  int32_t inner = backward ? innerLast : innerFirst;
  // From a start cell inside the range the scan begins one step after it;
  // a find kept to one row or column starts in that one, wherever the start
  // cell lies.
  if (range.Contains(StartCell.x, StartCell.y)) {
    const bool colKept = FindParams.Contains(fnFindInPresetCol) || FindParams.Contains(fnFindInCurrentCol);
    const bool rowKept = FindParams.Contains(fnFindInPresetRow) || FindParams.Contains(fnFindInCurrentRow);
    const TPoint start{colKept ? area.Left : StartCell.x, rowKept ? area.Top : StartCell.y};
    const int32_t startOuter = byRows ? start.y : start.x;
    const int32_t startInner = (byRows ? start.x : start.y) + step;
    if (!before(startOuter, outer)) {
      outer = startOuter;
      if (before(inner, startInner)) inner = startInner;
    }
  }

  for (; !before(outerEnd, outer); outer += step) {
    if (byRows) G.ExportNotification(esExportNewRow, outer);
    for (; !before(innerEnd, inner); inner += step) {
      const int32_t c = byRows ? inner : outer, r = byRows ? outer : inner;
      // The ignored columns are real ones, as the sort keeps them.
      if (byRows &&
          Priv->FIgnoreColumns->HasValue(FindParams.Contains(fnIncludeHiddenColumns) ? c : G.DisplToRealCol(c)))
        continue;
      if (!byRows) G.ExportNotification(esExportNewRow, r);
      if (!CellMatchesFind(c, r, Wide)) continue;
      Priv->FSearchCell = {c, r};
      if (FindParams.Contains(fnAutoGoto)) GoToFoundCell(c, r);
      return {c, r};
    }
    inner = backward ? innerLast : innerFirst;
  }
  Priv->FFindBusy = false;
  return {-1, -1};
}

void TRevUvarorEvurSteps::GoToFoundCell(int32_t ACol, int32_t ARow) {
  int32_t row = ARow, col = ACol;
  // Hits counted over hidden rows or columns name real indices: the current
  // cell moves to where they are shown, and stays for one that is hidden.
  if (Priv->FFindParams.Contains(fnIncludeHiddenRows)) {
    // A hit under a collapsed node opens the node.
    if (G.IsHiddenRow(ARow) && G.HasNodes())
      if (const int32_t node = NodeRowOfHiddenRow(ARow); node >= 0) G.ExpandNode(node);
    if (G.IsHiddenRow(ARow)) return;
    row = G.RealToDisplRow(ARow);
  }
  if (Priv->FFindParams.Contains(fnIncludeHiddenColumns)) {
    if (G.IsHiddenColumn(ACol)) return;
    col = G.RealToDisplCol(ACol);
  }
  // A fixed cell cannot become the current cell.
  if (row < G.FixedRows() || row >= G.RowCount() || col < G.FixedCols() || col >= G.ColCount()) return;
  // A disjunct row selection is replaced by the found row alone.
  if (Priv->FMouseActions->DisjunctRowSelect()) {
    G.ClearRowSelect();
    G.SetRowSelect(RowSelectIndex(row), true);
    G.SetRow(row);
    return;
  }
  G.SetRow(row);
  G.SetCol(col);
}

TPoint TRevUvarorEvur::Find(TPoint StartCell, const String& s, TFindParams FindParams) {
  ExportNotification(esExportStart, -1);
  const TPoint hit = TRevUvarorEvurSteps(*this).FindCell(StartCell, s, FindParams, false);
  ExportNotification(hit.x < 0 ? esExportDone : esExportFail, hit.y);
  if (hit.x >= 0 && FindParams.Contains(fnAutoGoto)) {
    // Keeps the found row clear of the floating footer's rows.
    const int32_t footer = Priv->FFloatingFooter->Visible() ? 2 : 0;
    const int32_t visible = VisibleRowCount();
    if (Row() > TopRow() + visible - footer - 2 && visible + FixedRows() + footer < RowCount())
      SetTopRow(TopRow() + footer + 1);
  }
  return hit;
}

TPoint TRevUvarorEvur::FindWide(TPoint StartCell, const String& s, TFindParams FindParams) {
  ExportNotification(esExportStart, -1);
  const TPoint hit = TRevUvarorEvurSteps(*this).FindCell(StartCell, s, FindParams, true);
  ExportNotification(hit.x < 0 ? esExportDone : esExportFail, hit.y);
  return hit;
}

TPoint TRevUvarorEvur::FindFirst(const String& s, TFindParams FindParams) {
  Priv->FSearchCell = Find({-1, -1}, s, FindParams);
  return Priv->FSearchCell;
}

TPoint TRevUvarorEvur::FindNext() {
  // The cached text is upper-cased already unless case matters, and the
  // cell texts are upper-cased the same way: searching it again is the same.
  Priv->FSearchCell = Find(Priv->FSearchCell, Priv->FSearchCache, Priv->FFindParams);
  return Priv->FSearchCell;
}

int32_t TRevUvarorEvur::Replace(const String& OrigStr, const String& NewStr, TFindParams FindParams) {
  TReplaceFlags flags{rfReplaceAll};
  if (!FindParams.Contains(fnMatchCase)) flags.Include(rfIgnoreCase);
  const bool hiddenRows = FindParams.Contains(fnIncludeHiddenRows);
  int32_t changed = 0;
  // Every cell of a merged area shows the text of its base cell, which is
  // replaced once, whichever of the area's cells the scan passes first.
  std::set<std::pair<int32_t, int32_t>> replacedAreas;
  for (TPoint hit = Find({-1, -1}, OrigStr, FindParams); hit.x >= 0; hit = Find(hit, OrigStr, FindParams)) {
    const int32_t col = FindParams.Contains(fnIncludeHiddenColumns) ? hit.x : DisplToRealCol(hit.x);
    if (!hiddenRows || !IsHiddenRow(hit.y)) {
      const TPoint base = BaseCell(col, hiddenRows ? RealToDisplRow(hit.y) : hit.y);
      if (!replacedAreas.insert({base.x, base.y}).second) continue;
    }
    const String text = hiddenRows ? AllCells(col, hit.y) : GetCellEx(col, hit.y);
    const String replaced = StringReplace(text, OrigStr, NewStr, flags);
    if (replaced == text) continue;
    if (hiddenRows) {
      SetAllCells(col, hit.y, replaced);
    } else {
      SetCellEx(col, hit.y, replaced);
    }
    ++changed;
    // The modified marks are kept by real row, a hidden row's too.
    if (Priv->FShowModified->Enabled()) SetRowModified(hiddenRows ? hit.y : DisplToRealRow(hit.y), true);
  }
  return changed;
}

int32_t TRevUvarorEvur::Search(const String& s) {
  if (RowCount() < 2) return -1;
  // The sort columns are real columns; without one the first normal column
  // shown is read.
  const int32_t firstShown = DisplToRealCol(FixedCols());
  int32_t col = firstShown;
  if (Priv->FSortSettings->Show()) {
    if (Priv->FSortSettings->IndexShow())
      col = Priv->FSortIndexList->Count() > 0 ? Priv->FSortIndexList->SortColumns(0) : firstShown;
    else
      col = Priv->FSortSettings->Column();
  }
  if (col < 0) return -1;
  for (int32_t r = FixedRows(); r < RowCount(); ++r) {
    const String shown = MarkupToPlainText(GetCellEx(col, r));
    if (AnsiUpperCase(shown.substr(0, s.size())) == s) return r;
  }
  return -1;
}

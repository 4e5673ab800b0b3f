// The find bar along the grid's bottom edge: finding as the text is typed,
// finding the next and the previous hit, highlighting every hit, closing the
// bar, and keeping the last row clear of the bar. Each action builds its find
// options anew from the bar's state and the SearchFooter settings.
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/floating_footer.h"
#include "grid/options/search_footer.h"

namespace {

TFindParams SearchBarParams(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P) {
  TFindParams params{fnAutoGoto};
  if (P.FSearchPanel->HighlightDown()) params.Include(fnIgnoreHTMLTags);
  if (P.FSearchPanel->MatchCaseChecked()) params.Include(fnMatchCase);
  if (P.FSearchFooter->SearchActiveColumnOnly()) params.Include(fnFindInCurrentCol);
  if (P.FSearchFooter->SearchMatchStart()) params.Include(fnMatchStart);
  const int32_t column = P.FSearchFooter->SearchColumn();
  if (column >= 0 && column < Grid.ColCount()) {
    P.FFindCol = column;
    params.Include(fnFindInPresetCol);
  }
  return params;
}

// Brings a hit in the normal cells into view, clear of the bar. A hit found
// over hidden rows names its real row; one that stays hidden is left alone.
void ScrollHitIntoView(TRevUvarorEvur& Grid, TPoint Hit, bool HiddenRows) {
  if (Hit.x < 0) return;
  int32_t row = Hit.y;
  if (HiddenRows) {
    if (Grid.IsHiddenRow(row)) return;
    row = Grid.RealToDisplRow(row);
  }
  const bool normalCell = Hit.x >= Grid.FixedCols() && Hit.x < Grid.ColCount() - Grid.FixedRightCols() &&
                          row >= Grid.FixedRows() && row < Grid.RowCount() - Grid.FixedFooters();
  if (normalCell) Grid.ScrollInView(Hit.x, row);
}

void SearchBarFind(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, bool Previous) {
  const String text = P.FSearchPanel->SearchText();
  if (!P.FSearchFooter->AutoSearch() && text != P.FSearchFooter->LastSearch()) {
    P.FSearchCell = {-1, -1};
    P.FSearchFooter->SetLastSearch(text);
  }
  TFindParams params = SearchBarParams(Grid, P);
  if (Previous)
    params.Include(fnBackward);
  else if (P.FSearchFooter->SearchDirection() == sdLeftRight)
    params.Include(fnDirectionLeftRight);
  // A hit that typing found over hidden rows names its real row: the find
  // goes on from it over hidden rows too, so that it counts rows alike.
  const bool hiddenRows = P.FSearchCell.x >= 0 && P.FFindParams.Contains(fnIncludeHiddenRows);
  if (hiddenRows) params.Include(fnIncludeHiddenRows);
  P.FSearchCell = Grid.Find(P.FSearchCell, text, params);
  if (!Previous) ScrollHitIntoView(Grid, P.FSearchCell, hiddenRows);
  // Keeps the found row above the bar (and the floating footer).
  const int32_t g = P.FFloatingFooter->Visible() ? 0 : 1;
  const int32_t visible = Grid.VisibleRowCount();
  if (Grid.Row() > Grid.TopRow() + visible + g - 3 && (1 - g) + visible + Grid.FixedRows() < Grid.RowCount())
    Grid.SetTopRow(Grid.TopRow() + 2);
  if (Previous) ScrollHitIntoView(Grid, P.FSearchCell, hiddenRows);
  Grid.DoSearchFooterAction(text, P.FSearchCell.x, P.FSearchCell.y, Previous ? saFindPrevious : saFindNext);
  P.FSearchPanel->Invalidate();
}

// The search column counts shown columns, as the find reads it; the
// highlights take the column it stores its texts in.
int32_t SearchColumnStored(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P) {
  const int32_t column = P.FSearchFooter->SearchColumn();
  return column < 0 ? column : Grid.DisplToRealCol(column);
}

void HighlightSearchBarText(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P) {
  const String& text = P.FSearchPanel->SearchText();
  const int32_t column = SearchColumnStored(Grid, P);
  if (column < 0)
    Grid.HilightInGrid(false, P.FSearchPanel->MatchCaseChecked(), text);
  else
    Grid.HilightInCol(false, P.FSearchPanel->MatchCaseChecked(), column, text);
}

void RemoveSearchBarHighlights(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P) {
  const int32_t column = SearchColumnStored(Grid, P);
  if (column < 0)
    Grid.UnHilightInGrid(false);
  else
    Grid.UnHilightInCol(false, column);
}

int32_t SearchBarClearance(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P) {
  return Grid.ClientHeight() - P.FSearchPanel->Height() + 2;
}

// The last row is among the visible rows, or the first one partly shown.
bool LastRowInView(TRevUvarorEvur& Grid) { return Grid.TopRow() + Grid.VisibleRowCount() >= Grid.RowCount() - 1; }

}  // namespace

void TRevUvarorEvur::SearchEditChanged(TObject* /*Sender*/) {
  const String text = Priv->FSearchPanel->SearchText();
  bool defaultSearch = true;
  if (OnSearchEditChange) OnSearchEditChange(this, text, defaultSearch);
  if (!defaultSearch || !Priv->FSearchFooter->AutoSearch()) return;
  TFindParams params = SearchBarParams(*this, *Priv);
  if (Priv->FSearchFooter->SearchFixedCells()) params.Include(fnIncludeFixed);
  if (Priv->FSearchFooter->SearchHiddenRows()) params.Include(fnIncludeHiddenRows);
  if (Priv->FSearchFooter->SearchDirection() == sdLeftRight) params.Include(fnDirectionLeftRight);
  // Highlights of the text typed before go first; those kept on by
  // AlwaysHighLight too, so that they follow the text.
  if (Priv->FSearchPanel->HighlightDown() || (!text.empty() && Priv->FSearchFooter->AlwaysHighLight()))
    RemoveSearchBarHighlights(*this, *Priv);
  if (text.empty()) {
    Priv->FSearchPanel->SetEditColor(clWindow);
    return;
  }
  Priv->FSearchCell = Find({-1, -1}, text, params);
  DoSearchFooterAction(text, Priv->FSearchCell.x, Priv->FSearchCell.y, saFindFirst);
  if (Priv->FSearchCell.x < 0) {
    Priv->FSearchPanel->SetEditColor(clRed);
    return;
  }
  Priv->FSearchPanel->SetEditColor(clWindow);
  ScrollHitIntoView(*this, Priv->FSearchCell, params.Contains(fnIncludeHiddenRows));
  if (Priv->FSearchPanel->HighlightDown() || Priv->FSearchFooter->AlwaysHighLight())
    HighlightSearchBarText(*this, *Priv);
}

void TRevUvarorEvur::SearchBarFindNext(TObject* /*Sender*/) { SearchBarFind(*this, *Priv, false); }

void TRevUvarorEvur::SearchBarFindPrev(TObject* /*Sender*/) { SearchBarFind(*this, *Priv, true); }

void TRevUvarorEvur::SearchBarHighlight(TObject* /*Sender*/) {
  if (Priv->FSearchPanel->HighlightDown())
    HighlightSearchBarText(*this, *Priv);
  else
    RemoveSearchBarHighlights(*this, *Priv);
}

void TRevUvarorEvur::SearchBarClose(TObject* /*Sender*/) {
  if (OnSearchFooterClose) OnSearchFooterClose(this);
  Priv->FSearchFooter->SetVisible(false);
}

bool TRevUvarorEvur::LastRowClearOfSearchBar() {
  if (!Priv->FSearchFooter->Visible() || !Priv->FSearchPanel || !LastRowInView(*this)) return false;
  return CellRectAbs(0, RowCount() - 1).Bottom < SearchBarClearance(*this, *Priv);
}

// A last row out of view is not behind the bar: showing the bar leaves the
// view where it is.
void TRevUvarorEvur::KeepSearchBarClear() {
  if (!Priv->FSearchFooter->Visible() || !Priv->FSearchPanel ||
      ClientHeight() <= DefaultRowHeight() + Priv->FSearchPanel->Height() || !LastRowInView(*this))
    return;
  while (CellRectAbs(0, RowCount() - 1).Bottom > SearchBarClearance(*this, *Priv) && Row() <= RowCount() - 1 &&
         TopRow() < RowCount()) {
    const int32_t top = TopRow();
    SetTopRow(top + 1);
    // The grid cannot scroll further.
    if (TopRow() == top) break;
  }
}

// The find bar along the grid's bottom edge: finding as the text is typed,
// finding the next and the previous hit, highlighting every hit, closing the
// bar, and keeping the last row clear of the bar. Each action builds its find
// options anew from the bar's state and the SearchFooter settings.
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/floating_footer.h"
#include "grid/options/search_footer.h"

TFindParams TRevUvarorEvur::SearchBarParams() {
  TFindParams params{fnAutoGoto};
  if (Priv->FSearchPanel->HighlightDown()) params.Include(fnIgnoreHTMLTags);
  if (Priv->FSearchPanel->MatchCaseChecked()) params.Include(fnMatchCase);
  if (Priv->FSearchFooter->SearchActiveColumnOnly()) params.Include(fnFindInCurrentCol);
  if (Priv->FSearchFooter->SearchMatchStart()) params.Include(fnMatchStart);
  const int32_t column = Priv->FSearchFooter->SearchColumn();
  if (column >= 0 && column < ColCount()) {
    Priv->FFindCol = column;
    params.Include(fnFindInPresetCol);
  }
  return params;
}

void TRevUvarorEvur::HighlightSearchBarText() {
  const String& text = Priv->FSearchPanel->SearchText();
  const int32_t column = Priv->FSearchFooter->SearchColumn();
  if (column < 0)
    HilightInGrid(false, Priv->FSearchPanel->MatchCaseChecked(), text);
  else
    HilightInCol(false, Priv->FSearchPanel->MatchCaseChecked(), column, text);
}

void TRevUvarorEvur::RemoveSearchBarHighlights() {
  const int32_t column = Priv->FSearchFooter->SearchColumn();
  if (column < 0)
    UnHilightInGrid(false);
  else
    UnHilightInCol(false, column);
}

void TRevUvarorEvur::SearchEditChanged(TObject* /*Sender*/) {
  const String text = Priv->FSearchPanel->SearchText();
  bool defaultSearch = true;
  if (OnSearchEditChange) OnSearchEditChange(this, text, defaultSearch);
  if (!defaultSearch || !Priv->FSearchFooter->AutoSearch()) return;
  TFindParams params = SearchBarParams();
  if (Priv->FSearchFooter->SearchFixedCells()) params.Include(fnIncludeFixed);
  if (Priv->FSearchFooter->SearchHiddenRows()) params.Include(fnIncludeHiddenRows);
  if (Priv->FSearchFooter->SearchDirection() == sdLeftRight) params.Include(fnDirectionLeftRight);
  // Highlights of the text typed before go first; those kept on by
  // AlwaysHighLight too, so that they follow the text.
  if (Priv->FSearchPanel->HighlightDown() || (!text.empty() && Priv->FSearchFooter->AlwaysHighLight()))
    RemoveSearchBarHighlights();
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
  if (Priv->FSearchPanel->HighlightDown() || Priv->FSearchFooter->AlwaysHighLight()) HighlightSearchBarText();
}

void TRevUvarorEvur::SearchBarFind(bool Previous) {
  const String text = Priv->FSearchPanel->SearchText();
  if (!Priv->FSearchFooter->AutoSearch() && text != Priv->FSearchFooter->LastSearch()) {
    Priv->FSearchCell = {-1, -1};
    Priv->FSearchFooter->SetLastSearch(text);
  }
  TFindParams params = SearchBarParams();
  if (Previous)
    params.Include(fnBackward);
  else if (Priv->FSearchFooter->SearchDirection() == sdLeftRight)
    params.Include(fnDirectionLeftRight);
  Priv->FSearchCell = Find(Priv->FSearchCell, text, params);
  // Keeps the found row above the bar (and the floating footer).
  const int32_t g = Priv->FFloatingFooter->Visible() ? 0 : 1;
  const int32_t visible = VisibleRowCount();
  if (Row() > TopRow() + visible + g - 3 && (1 - g) + visible + FixedRows() < RowCount()) SetTopRow(TopRow() + 2);
  DoSearchFooterAction(text, Priv->FSearchCell.x, Priv->FSearchCell.y, Previous ? saFindPrevious : saFindNext);
  Priv->FSearchPanel->Invalidate();
}

void TRevUvarorEvur::SearchBarFindNext(TObject* /*Sender*/) { SearchBarFind(false); }

void TRevUvarorEvur::SearchBarFindPrev(TObject* /*Sender*/) { SearchBarFind(true); }

void TRevUvarorEvur::SearchBarHighlight(TObject* /*Sender*/) {
  if (Priv->FSearchPanel->HighlightDown())
    HighlightSearchBarText();
  else
    RemoveSearchBarHighlights();
}

void TRevUvarorEvur::SearchBarClose(TObject* /*Sender*/) {
  if (OnSearchFooterClose) OnSearchFooterClose(this);
  Priv->FSearchFooter->SetVisible(false);
}

int32_t TRevUvarorEvur::SearchBarClearance() { return ClientHeight() - Priv->FSearchPanel->Height() + 2; }

bool TRevUvarorEvur::LastRowClearOfSearchBar() {
  if (!Priv->FSearchFooter->Visible() || TopRow() + VisibleRowCount() < RowCount() - 1) return false;
  return CellRectAbs(0, RowCount() - 1).Bottom < SearchBarClearance();
}

void TRevUvarorEvur::KeepSearchBarClear() {
  if (!Priv->FSearchFooter->Visible() || ClientHeight() <= DefaultRowHeight() + Priv->FSearchPanel->Height()) return;
  while (CellRectAbs(0, RowCount() - 1).Bottom > SearchBarClearance() && Row() <= RowCount() - 1 &&
         TopRow() < RowCount()) {
    const int32_t top = TopRow();
    SetTopRow(top + 1);
    // The grid cannot scroll further.
    if (TopRow() == top) break;
  }
}

// The find bar along the grid's bottom edge: finding as the text is typed,
// finding the next and the previous hit, highlighting every hit, closing the
// bar, and keeping the last row clear of the bar. Each action builds its find
// options anew from the bar's state and the SearchFooter settings.
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/floating_footer.h"
#include "grid/options/search_footer.h"

TFindParams TRevUvarorEvur::SearchBarParams() {
  TFindParams params{fnAutoGoto};
  if (FSearchPanel->HighlightDown()) params.Include(fnIgnoreHTMLTags);
  if (FSearchPanel->MatchCaseChecked()) params.Include(fnMatchCase);
  if (FSearchFooter->SearchActiveColumnOnly()) params.Include(fnFindInCurrentCol);
  if (FSearchFooter->SearchMatchStart()) params.Include(fnMatchStart);
  const int32_t column = FSearchFooter->SearchColumn();
  if (column >= 0 && column < ColCount()) {
    FFindCol = column;
    params.Include(fnFindInPresetCol);
  }
  return params;
}

void TRevUvarorEvur::HighlightSearchBarText() {
  const String& text = FSearchPanel->SearchText();
  const int32_t column = FSearchFooter->SearchColumn();
  if (column < 0)
    HilightInGrid(false, FSearchPanel->MatchCaseChecked(), text);
  else
    HilightInCol(false, FSearchPanel->MatchCaseChecked(), column, text);
}

void TRevUvarorEvur::RemoveSearchBarHighlights() {
  const int32_t column = FSearchFooter->SearchColumn();
  if (column < 0)
    UnHilightInGrid(false);
  else
    UnHilightInCol(false, column);
}

void TRevUvarorEvur::SearchEditChanged(TObject* /*Sender*/) {
  const String text = FSearchPanel->SearchText();
  bool defaultSearch = true;
  if (OnSearchEditChange) OnSearchEditChange(this, text, defaultSearch);
  if (!defaultSearch || !FSearchFooter->AutoSearch()) return;
  TFindParams params = SearchBarParams();
  if (FSearchFooter->SearchFixedCells()) params.Include(fnIncludeFixed);
  if (FSearchFooter->SearchHiddenRows()) params.Include(fnIncludeHiddenRows);
  if (FSearchFooter->SearchDirection() == sdLeftRight) params.Include(fnDirectionLeftRight);
  // Highlights of the text typed before go first; those kept on by
  // AlwaysHighLight too, so that they follow the text.
  if (FSearchPanel->HighlightDown() || (!text.empty() && FSearchFooter->AlwaysHighLight())) RemoveSearchBarHighlights();
  if (text.empty()) {
    FSearchPanel->SetEditColor(clWindow);
    return;
  }
  FSearchCell = Find({-1, -1}, text, params);
  DoSearchFooterAction(text, FSearchCell.x, FSearchCell.y, saFindFirst);
  if (FSearchCell.x < 0) {
    FSearchPanel->SetEditColor(clRed);
    return;
  }
  FSearchPanel->SetEditColor(clWindow);
  if (FSearchPanel->HighlightDown() || FSearchFooter->AlwaysHighLight()) HighlightSearchBarText();
}

void TRevUvarorEvur::SearchBarFind(bool Previous) {
  const String text = FSearchPanel->SearchText();
  if (!FSearchFooter->AutoSearch() && text != FSearchFooter->LastSearch()) {
    FSearchCell = {-1, -1};
    FSearchFooter->SetLastSearch(text);
  }
  TFindParams params = SearchBarParams();
  if (Previous)
    params.Include(fnBackward);
  else if (FSearchFooter->SearchDirection() == sdLeftRight)
    params.Include(fnDirectionLeftRight);
  FSearchCell = Find(FSearchCell, text, params);
  // Keeps the found row above the bar (and the floating footer).
  const int32_t g = FFloatingFooter->Visible() ? 0 : 1;
  const int32_t visible = VisibleRowCount();
  if (Row() > TopRow() + visible + g - 3 && (1 - g) + visible + FixedRows() < RowCount()) SetTopRow(TopRow() + 2);
  DoSearchFooterAction(text, FSearchCell.x, FSearchCell.y, Previous ? saFindPrevious : saFindNext);
  FSearchPanel->Invalidate();
}

void TRevUvarorEvur::SearchBarFindNext(TObject* /*Sender*/) { SearchBarFind(false); }

void TRevUvarorEvur::SearchBarFindPrev(TObject* /*Sender*/) { SearchBarFind(true); }

void TRevUvarorEvur::SearchBarHighlight(TObject* /*Sender*/) {
  if (FSearchPanel->HighlightDown())
    HighlightSearchBarText();
  else
    RemoveSearchBarHighlights();
}

void TRevUvarorEvur::SearchBarClose(TObject* /*Sender*/) {
  if (OnSearchFooterClose) OnSearchFooterClose(this);
  FSearchFooter->SetVisible(false);
}

int32_t TRevUvarorEvur::SearchBarClearance() { return ClientHeight() - FSearchPanel->Height() + 2; }

bool TRevUvarorEvur::LastRowClearOfSearchBar() {
  if (!FSearchFooter->Visible() || TopRow() + VisibleRowCount() < RowCount() - 1) return false;
  return CellRectAbs(0, RowCount() - 1).Bottom < SearchBarClearance();
}

void TRevUvarorEvur::KeepSearchBarClear() {
  if (!FSearchFooter->Visible() || ClientHeight() <= DefaultRowHeight() + FSearchPanel->Height()) return;
  while (CellRectAbs(0, RowCount() - 1).Bottom > SearchBarClearance() && Row() <= RowCount() - 1 &&
         TopRow() < RowCount()) {
    const int32_t top = TopRow();
    SetTopRow(top + 1);
    // The grid cannot scroll further.
    if (TopRow() == top) break;
  }
}

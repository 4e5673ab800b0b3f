// The selection test every move of the current cell passes: it keeps the new
// row clear of the floating footer and the search panel, moves a click on a
// merged member to its base cell, refuses the node column and disabled rows,
// switches goEditing for the new cell, ends and validates a running edit,
// fires the changing events and repaints the marks of the current cell.
#include "grid/companions/footer_panel.h"
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/model/wide_text.h"
#include "grid/options/control_look.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "platform/ui/grids/inplace_edit.h"

bool TRevUvarorEvur::CanSelectCell(int32_t ACol, int32_t ARow) {
  const TGridRect oldSel = Selection();
  const int32_t oldCol = Col(), oldRow = Row();
  if (Priv->FForceSelection) {
    TRevUvarorEvurSteps(*this).RepaintRowIndicators(oldRow, ARow);
    return true;
  }
  // A grid without a window has no editor, footer or marks to look after:
  // only the class library's test and the listener.
  if (!Parent()) {
    const bool allowed = TBaseGrid::SelectCell(ACol, ARow);
    if (allowed && Priv->FSelListener) Priv->FSelListener->SelectionChanged(ACol, ARow);
    return allowed;
  }

  Priv->FEditText = TRevUvarorEvurSteps(*this).StoredTextOf(ACol, ARow);
  if (!TRevUvarorEvurSteps(*this).KeepRowClearOfFooters(ACol, ARow)) return false;
  if (ACol >= 0 && ARow >= 0) {
    if (TRevUvarorEvurSteps(*this).SelectBaseOfMergedCell(ACol, ARow)) return false;
    if (!TRevUvarorEvurSteps(*this).RowSelectable(ACol, ARow)) return false;
  }

  // Whether a special editor is running is decided before the switches end it.
  const bool editing = Priv->FEditMode;
  const bool textEditorFocused = InplaceEditor() && InplaceEditor()->Focused();
  if (ACol >= 0 && ARow >= 0) TRevUvarorEvurSteps(*this).SwitchEditingForCell(ACol, ARow);

  bool answer = false;
  bool allow = true;
  bool keepCache = false;
  if (!editing || textEditorFocused) {
    DoCellChanging(ACol, ARow, allow);
    // In row-select mode a vetoed move is still answered True.
    if (IsFixed(ACol, ARow) || !allow)
      answer = Options().Contains(goRowSelect);
    else
      answer = TBaseGrid::SelectCell(ACol, ARow);
  } else {
    // A cell that held wide text when its edit started is validated the wide
    // way, so that its application hears OnCellValidateWide.
    const String edited = TRevUvarorEvurSteps(*this).StoredTextOf(oldCol, oldRow);
    const bool valid = IsPackedWideText(Priv->FValidation.OldText()) ? ValidateCellWide(edited) : ValidateCell(edited);
    DoCellChanging(ACol, ARow, allow);
    answer = valid && allow && TBaseGrid::SelectCell(ACol, ARow);
    keepCache = !answer;
  }

  TRevUvarorEvurSteps(*this).RepaintAfterSelection(oldSel, oldCol, oldRow, ACol, ARow);
  // The listener and OnRowUpdate hear of moves that happen, with the cell the
  // move reaches (column and row both new): a refused move leaves the current
  // cell where it was and tells them nothing.
  if (answer && Priv->FSelListener) Priv->FSelListener->SelectionChanged(ACol, ARow);
  const int32_t lastReported =
      Priv->FLastRowUpdate == TRevUvarorEvurPrivate::kNoRowReported ? oldRow : Priv->FLastRowUpdate;
  if (answer && ARow != lastReported && !ComponentState().Contains(csLoading) && OnRowUpdate) {
    Priv->FLastRowUpdate = ARow;
    OnRowUpdate(this, oldRow, ARow);
  }
  // The cache belongs to the cell that is current after the test.
  if (answer && !keepCache) Priv->FCellCache.Take(TRevUvarorEvurSteps(*this).StoredTextOf(ACol, ARow));
  return answer;
}

bool TRevUvarorEvurSteps::KeepRowClearOfFooters(int32_t ACol, int32_t ARow) {
  const bool searchVisible = Priv->FSearchFooter->Visible() && Priv->FSearchPanel;
  const int32_t searchHeight = searchVisible ? Priv->FSearchPanel->Height() : 0;
  const int32_t searchGap = searchVisible ? searchHeight + 2 : 0;
  if (Priv->FFloatingFooter->Visible()) {
    const TFooterStyle style = Priv->FFloatingFooter->FooterStyle();
    if (style == fsColumnPreview || style == fsCustomPreview) {
      if (Priv->FFooterPanel) Priv->FFooterPanel->Invalidate();
    } else if (ARow >= G.TopRow() + G.VisibleRowCount()) {
      G.SetTopRow(std::max(G.FixedRows(), ARow + G.FixedRows() - G.VisibleRowCount()));
    }
    const int32_t limit = G.ClientHeight() - Priv->FFloatingFooter->Height() - searchGap + 2;
    if (ARow < G.RowCount() - 1 && G.CellRect(std::max(ACol, 0), ARow).Bottom > limit && G.TopRow() < G.RowCount() - 1)
      G.SetTopRow(G.TopRow() + 1);
    // The footer covers the last row.
    if ((style == fsFixedLastRow || style == fsCustomPaint) && ARow == G.RowCount() - 1) return false;
  }
  if (searchVisible) {
    const int32_t limit = G.ClientHeight() - searchHeight + 2;
    while (ARow < G.RowCount() && G.TopRow() < G.RowCount() - 1 && G.CellRect(std::max(ACol, 0), ARow).Bottom > limit) {
      const int32_t top = G.TopRow();
      G.SetTopRow(top + 1);
      if (G.TopRow() == top) break;
    }
  }
  return true;
}

bool TRevUvarorEvurSteps::SelectBaseOfMergedCell(int32_t ACol, int32_t ARow) {
  const int32_t realCol = G.DisplToRealCol(ACol);
  if (G.Options().Contains(goRangeSelect) || !G.IsMergedNonBaseCell(realCol, ARow)) return false;
  const TPoint base = G.BaseCell(realCol, ARow);
  const int32_t baseCol = G.RealToDisplCol(base.x);
  G.MoveColRow(baseCol, base.y, true, true);
  G.RepaintCell(baseCol, base.y);
  if (Priv->FMouseActions->DirectEdit() ||
      (Priv->FControlLook->DropDownAlwaysVisible() && G.DoHasComboBox(realCol, ARow)))
    G.ShowInplaceEdit();
  return true;
}

bool TRevUvarorEvurSteps::RowSelectable(int32_t ACol, int32_t ARow) {
  if (ACol == 0 && G.HasNodes() && !G.Options().Contains(goRowSelect)) return false;
  // Rows flagged 1 in the enabled-rows list are disabled; rows past it are enabled.
  const int32_t realRow = G.DisplToRealRow(ARow);
  const bool disabled = realRow < Priv->FEnabledRows->Count() && Priv->FEnabledRows->Items(realRow) == 1;
  return !(disabled && Priv->FNavigation->SkipDisabledRows());
}

void TRevUvarorEvurSteps::SwitchEditingForCell(int32_t ACol, int32_t ARow) {
  const int32_t realCol = G.DisplToRealCol(ACol);
  TGridOptions options = G.Options();
  const bool goEditingOn = options.Contains(goEditing);
  auto applyOptions = [this, &options] {
    Priv->FEditChange = true;
    G.SetOptions(options);
  };
  if (G.IsClickCell(realCol, ARow)) {
    bool canEdit = true;
    G.DoCanEditCell(realCol, ARow, canEdit);
    if (!Priv->FEditDisable)
      Priv->FEditDisable = !canEdit && (goEditingOn || Priv->FMouseActions->RangeSelectAndEdit());
    if (!goEditingOn && !options.Contains(goRowSelect) && canEdit) {
      options.Include(goEditing);
      applyOptions();
    }
    return;
  }
  bool canEdit = goEditingOn || Priv->FEditDisable;
  G.DoCanEditCell(realCol, ARow, canEdit);
  // The running edit keeps its kind: the new cell's is only asked.
  if (Priv->FMouseActions->DirectEdit() && canEdit && G.IsNoEditorCell(realCol, ARow)) canEdit = false;
  if (Priv->FMouseActions->EditOnDblClickOnly()) canEdit = false;
  if (canEdit) {
    Priv->FEditDisable = false;
    if (!goEditingOn) {
      if (!Priv->FEditMode) G.RememberOldCell(ACol, ARow);
      if (options.Contains(goRowSelect) && Priv->FMouseActions->RangeSelectAndEdit()) options.Exclude(goRowSelect);
      options.Include(goEditing);
      applyOptions();
    }
  }
  if (Priv->FEditMode) {
    G.HideInplaceEdit();
    Priv->FEditText = StoredTextOf(ACol, ARow);
  }
  if (!canEdit && G.Options().Contains(goEditing)) {
    Priv->FEditDisable = true;
    options = G.Options();
    options.Exclude(goEditing);
    applyOptions();
  }
}

void TRevUvarorEvurSteps::RepaintAfterSelection(const TGridRect& OldSel, int32_t OldCol, int32_t OldRow, int32_t ACol,
                                                int32_t ARow) {
  RepaintRowIndicators(OldRow, ARow);
  if (Priv->FActiveCellShow) {
    RepaintActiveCellMarks(OldCol, OldRow);
    RepaintActiveCellMarks(ACol, ARow);
    if (OldSel.Left != OldCol && OldSel.Top != OldRow) RepaintActiveCellMarks(OldSel.Left, OldSel.Top);
  }
  if (G.ActiveRowShow()) {
    if (ARow >= 0 && ARow < G.RowCount()) G.InvalidateRow(ARow);
    if (OldSel.Top >= 0 && OldSel.Top < G.RowCount()) G.InvalidateRow(OldSel.Top);
  }
  if (Priv->FSelectionRectangle) G.InvalidateRect(OldSel);
  if (G.HasCellBorders()) {
    const int32_t right = std::min(G.ColCount() - 1, G.FixedRows() + G.VisibleColCount());
    if (G.FixedRows() <= right) G.InvalidateRect(TGridRect{G.FixedRows(), OldSel.Top, right, OldSel.Bottom});
  }
}

void TRevUvarorEvurSteps::RepaintRowIndicators(int32_t OldRow, int32_t NewRow) {
  if (!Priv->FRowIndicator || Priv->FRowIndicator->Empty() || G.FixedCols() == 0) return;
  if (OldRow >= 0 && OldRow < G.RowCount()) G.RepaintCell(0, OldRow);
  if (NewRow >= 0 && NewRow < G.RowCount()) G.RepaintCell(0, NewRow);
}

// Each mark is repainted where it is shown: a grid with fixed rows but no
// fixed columns (or the other way round) marks the one header it has, and
// waiting for both left the mark of the cell left behind on screen.
void TRevUvarorEvurSteps::RepaintActiveCellMarks(int32_t ACol, int32_t ARow) {
  if (G.FixedRows() > 0 && ACol >= 0 && ACol < G.ColCount()) G.RepaintCell(ACol, G.FixedRows() - 1);
  if (G.FixedCols() > 0 && ARow >= 0 && ARow < G.RowCount()) G.RepaintCell(G.FixedCols() - 1, ARow);
}

String TRevUvarorEvurSteps::StoredTextOf(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0 || ACol >= G.ColCount() || ARow >= G.RowCount()) return String();
  const TPoint base = G.BaseCell(G.DisplToRealCol(ACol), ARow);
  return G.GridCells(base.x, base.y);
}

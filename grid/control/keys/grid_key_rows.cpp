// Keys that act on the grid's content after the class library's navigation:
// the clipboard shortcuts, inserting and deleting rows, and selecting all.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// The filter is off while the keyboard inserts or deletes a row; the view
// stays where the user left it.
class TFilterPause {
 public:
  explicit TFilterPause(TRevUvarorEvurSteps& steps)
      : FSteps(steps), FActive(steps.G.FilterActive()), FTopRow(steps.G.TopRow()), FRow(steps.G.Row()) {
    FSteps.G.SetFilterActive(false);
  }
  ~TFilterPause() {
    FSteps.G.SetFilterActive(FActive);
    if (FActive) FSteps.ReturnToViewAfterFilterPause(FTopRow, FRow);
  }

 private:
  TRevUvarorEvurSteps& FSteps;
  bool FActive;
  int32_t FTopRow, FRow;
};

}  // namespace

void TRevUvarorEvurSteps::ReturnToViewAfterFilterPause(int32_t TopRow, int32_t Row) {
  G.TCustomGrid::SetTopRow(TopRow);
  if (G.Row() != Row) G.TCustomGrid::ScrollInView(G.Col(), G.Row());
}

bool TRevUvarorEvurSteps::ClipboardKey(WORD Key, TShiftState Shift) {
  const bool ctrl = Shift.Contains(ssCtrl), shift = Shift.Contains(ssShift);
  TClipboardEvent* event = nullptr;
  void (TRevUvarorEvur::*action)() = nullptr;
  if ((ctrl && Key == 'X') || (shift && Key == VK_DELETE)) {
    event = &G.OnClipboardCut;
    action = &TRevUvarorEvur::CutSelectionToClipboard;
  } else if ((ctrl && Key == 'V') || (shift && Key == VK_INSERT)) {
    event = &G.OnClipboardPaste;
    action = &TRevUvarorEvur::PasteSelectionFromClipboard;
  } else if ((ctrl && Key == 'C') || (ctrl && Key == VK_INSERT)) {
    event = &G.OnClipboardCopy;
    action = &TRevUvarorEvur::CopySelectionToClipboard;
  } else {
    return false;
  }
  bool allow = true;
  if (*event) (*event)(&G, allow);
  if (allow) (G.*action)();
  return true;
}

bool TRevUvarorEvurSteps::InsertRowKey(WORD Key, TShiftState Shift) {
  if (Key != VK_INSERT || Shift.Contains(ssCtrl) || Shift.Contains(ssShift) || Shift.Contains(ssAlt) ||
      !Priv->FNavigation->AllowInsertRow())
    return false;
  bool canInsert = true;
  G.DoCanInsertRow(G.Row(), canInsert);
  if (!canInsert) return true;
  const bool after = Priv->FNavigation->InsertPosition() == pInsertAfter;
  // Real rows, read while the filter still hides its rows: they name the
  // same rows once it is off. A grid down to its fixed rows gets its first
  // data row below them.
  const bool onlyFixedRows = Priv->FFixedRowAlways && G.FixedRows() == G.RowCount();
  const int32_t current = G.RealRow();
  int32_t at = current;
  if (onlyFixedRows)
    at = G.RealRowIndex(G.RowCount());
  else if (after && G.Row() < G.RowCount())
    at = G.RealRowIndex(G.Row() + 1);
  {
    TFilterPause pause(*this);
    G.AutoInsertRowAt(at);
    if (G.OnAutoInsertRow) G.OnAutoInsertRow(&G, at);
    Priv->FModified = true;
  }
  // The new row becomes current; where the filter hides it again, the row
  // that was current stays so.
  const int32_t shown = !G.IsHiddenRow(at) ? at : current >= at ? current + 1 : current;
  if (!G.IsHiddenRow(shown)) G.FocusCell(G.Col(), G.RealToDisplRow(shown), true);
  G.CalcFooter(-1);
  return true;
}

bool TRevUvarorEvurSteps::DeleteRowKey(WORD Key, TShiftState Shift) {
  if (Key != VK_DELETE || Shift.Contains(ssAlt) || !Priv->FNavigation->AllowDeleteRow()) return false;
  const int32_t dataRows =
      G.RowCount() - G.FixedRows() - Priv->FFixedFooters - (Priv->FFloatingFooter->Visible() ? 1 : 0);
  if (dataRows <= 0 || G.Row() < G.FixedRows()) return true;
  // The row shown as current, read before the filter shows its rows again
  // and the displayed rows name other rows.
  const int32_t realRow = G.RealRow();
  {
    TFilterPause pause(*this);
    bool canDelete = true;
    if (G.OnCanDeleteRow) G.OnCanDeleteRow(&G, realRow, canDelete);
    if (!canDelete) return true;
    G.AutoDeleteRowAt(realRow);
  }
  if (Priv->FFloatingFooter->Visible() && G.Row() == G.RowCount() - 1 && G.Row() > G.FixedRows())
    G.FocusCell(G.Col(), G.Row() - 1, true);
  G.RememberOldCell(G.Col(), G.Row());
  Priv->FModified = true;
  G.CalcFooter(-1);
  return true;
}

bool TRevUvarorEvurSteps::SelectAllKey(WORD Key, TShiftState Shift) {
  if (Key != 'A' || !Shift.Contains(ssCtrl)) return false;
  if (!G.Options().Contains(goRowSelect) && !G.Options().Contains(goRangeSelect)) return false;
  const TGridRect all{G.FirstAdvanceCol(), G.FixedRows(), G.ColCount() - Priv->FFixedRightCols - 1,
                      G.RowCount() - Priv->FFixedFooters - 1};
  if (all.Right < all.Left || all.Bottom < all.Top) return true;
  G.Reserved2(all);
  G.SetSelection(all);
  G.FocusCell(all.Right, all.Bottom, false);
  SimulateLeftClick(all.Right, all.Bottom);
  G.FocusCell(all.Right, all.Bottom, false);
  G.SetSelection(all);
  // After the click, which makes its own row the whole disjunct selection.
  if (Priv->FMouseActions->DisjunctRowSelect())
    for (int32_t r = all.Top; r <= all.Bottom; ++r) G.SetRowSelect(RowSelectIndex(r), true);
  return true;
}

void TRevUvarorEvurSteps::SimulateLeftClick(int32_t ACol, int32_t ARow) {
  // A cell out of view has no place to be pressed on: its CellRect names the
  // top-left corner's cells.
  if (!CellOnScreen(ACol, ARow)) return;
  const TRect r = G.CellRect(ACol, ARow);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  const LPARAM at = PointToLParam(TPoint{r.Left + 2, r.Top + 2});
  G.Perform(WM_LBUTTONDOWN, MK_LBUTTON, at);
  G.Perform(WM_LBUTTONUP, 0, at);
}

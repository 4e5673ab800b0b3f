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

// The filter is off while the keyboard inserts or deletes a row.
class TFilterPause {
 public:
  explicit TFilterPause(TRevUvarorEvur& grid) : FGrid(grid), FActive(grid.FilterActive()) {
    FGrid.SetFilterActive(false);
  }
  ~TFilterPause() { FGrid.SetFilterActive(FActive); }

 private:
  TRevUvarorEvur& FGrid;
  bool FActive;
};

}  // namespace

bool TRevUvarorEvur::ClipboardKey(WORD Key, TShiftState Shift) {
  const bool ctrl = Shift.Contains(ssCtrl), shift = Shift.Contains(ssShift);
  TClipboardEvent* event = nullptr;
  void (TRevUvarorEvur::*action)() = nullptr;
  if ((ctrl && Key == 'X') || (shift && Key == VK_DELETE)) {
    event = &OnClipboardCut;
    action = &TRevUvarorEvur::CutSelectionToClipboard;
  } else if ((ctrl && Key == 'V') || (shift && Key == VK_INSERT)) {
    event = &OnClipboardPaste;
    action = &TRevUvarorEvur::PasteSelectionFromClipboard;
  } else if ((ctrl && Key == 'C') || (ctrl && Key == VK_INSERT)) {
    event = &OnClipboardCopy;
    action = &TRevUvarorEvur::CopySelectionToClipboard;
  } else {
    return false;
  }
  bool allow = true;
  if (*event) (*event)(this, allow);
  if (allow) (this->*action)();
  return true;
}

bool TRevUvarorEvur::InsertRowKey(WORD Key, TShiftState Shift) {
  if (Key != VK_INSERT || Shift.Contains(ssCtrl) || Shift.Contains(ssShift) || Shift.Contains(ssAlt) ||
      !Priv->FNavigation->AllowInsertRow())
    return false;
  bool canInsert = true;
  DoCanInsertRow(Row(), canInsert);
  if (!canInsert) return true;
  const bool after = Priv->FNavigation->InsertPosition() == pInsertAfter;
  // A grid down to its fixed rows gets its first data row below them.
  const bool onlyFixedRows = Priv->FFixedRowAlways && FixedRows() == RowCount();
  int32_t at = RealRowIndex(Row());
  if (onlyFixedRows)
    at = RowCount();
  else if (after)
    at = Row() >= RowCount() - 1 ? RowCount() : RealRowIndex(Row() + 1);
  {
    TFilterPause pause(*this);
    AutoInsertRowAt(at);
    if (OnAutoInsertRow) OnAutoInsertRow(this, at);
    Priv->FModified = true;
  }
  if (onlyFixedRows)
    FocusCell(Col(), std::min(1, RowCount() - 1), true);
  else if (after && Row() + 1 < RowCount())
    FocusCell(Col(), Row() + 1, true);
  CalcFooter(-1);
  return true;
}

bool TRevUvarorEvur::DeleteRowKey(WORD Key, TShiftState Shift) {
  if (Key != VK_DELETE || Shift.Contains(ssAlt) || !Priv->FNavigation->AllowDeleteRow()) return false;
  const int32_t dataRows = RowCount() - FixedRows() - Priv->FFixedFooters - (Priv->FFloatingFooter->Visible() ? 1 : 0);
  if (dataRows <= 0 || Row() < FixedRows()) return true;
  {
    TFilterPause pause(*this);
    bool canDelete = true;
    if (OnCanDeleteRow) OnCanDeleteRow(this, RealRow(), canDelete);
    if (!canDelete) return true;
    AutoDeleteRowAt(RealRow());
  }
  if (Priv->FFloatingFooter->Visible() && Row() == RowCount() - 1 && Row() > FixedRows())
    FocusCell(Col(), Row() - 1, true);
  RememberOldCell(Col(), Row());
  Priv->FModified = true;
  CalcFooter(-1);
  return true;
}

bool TRevUvarorEvur::SelectAllKey(WORD Key, TShiftState Shift) {
  if (Key != 'A' || !Shift.Contains(ssCtrl)) return false;
  if (!Options().Contains(goRowSelect) && !Options().Contains(goRangeSelect)) return false;
  const TGridRect all{FirstAdvanceCol(), FixedRows(), ColCount() - Priv->FFixedRightCols - 1,
                      RowCount() - Priv->FFixedFooters - 1};
  if (all.Right < all.Left || all.Bottom < all.Top) return true;
  Reserved2(all);
  SetSelection(all);
  FocusCell(all.Right, all.Bottom, false);
  SimulateLeftClick(all.Right, all.Bottom);
  FocusCell(all.Right, all.Bottom, false);
  SetSelection(all);
  // After the click, which makes its own row the whole disjunct selection.
  if (Priv->FMouseActions->DisjunctRowSelect())
    for (int32_t r = all.Top; r <= all.Bottom; ++r) SetRowSelect(RowSelectIndex(r), true);
  return true;
}

void TRevUvarorEvur::SimulateLeftClick(int32_t ACol, int32_t ARow) {
  const TRect r = CellRect(ACol, ARow);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  const LPARAM at = PointToLParam(TPoint{r.Left + 2, r.Top + 2});
  Perform(WM_LBUTTONDOWN, MK_LBUTTON, at);
  Perform(WM_LBUTTONUP, 0, at);
}

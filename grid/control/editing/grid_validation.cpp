// Validation of an edited value: the cell checker, OnCellValidate, the
// modified marks, the footer, the undo record and change notification, and
// the refused value that re-opens the edit and shows its balloon tip.
#include "controls/combo/custom_combo.h"
#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"
#include "grid/options/cell_checker.h"
#include "grid/options/navigation.h"
#include "grid/options/show_modified.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/window.h"

namespace {

// Runs its action when the scope ends, also by an exception.
template <typename Action>
class TScopeExit {
 public:
  explicit TScopeExit(Action action) : FAction(std::move(action)) {}
  ~TScopeExit() { FAction(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  Action FAction;
};

// Stores a row's modified flag, extending the list with unmodified rows.
void StoreRowFlag(TIntList& Flags, int32_t ARow, bool Value) {
  while (Flags.Count() <= ARow) Flags.Add(0);
  Flags.SetItems(ARow, Value ? 1 : 0);
}

}  // namespace

void TRevUvarorEvur::RememberOldCell(int32_t ACol, int32_t ARow) {
  FOldCol = ACol;
  FOldRow = ARow;
  FOldCellText = AllGridCells(DisplToRealCol(ACol), DisplToRealRow(ARow));
  FOldCellTextWide = FOldCellText;
  FOldModifiedValue = FModified;
}

bool TRevUvarorEvur::RowModified(int32_t ARow) const {
  return ARow >= 0 && ARow < FModifiedRows->Count() && FModifiedRows->Items(ARow) == 1;
}

void TRevUvarorEvur::SetRowModified(int32_t ARow, bool value) {
  if (ARow < 0) return;
  StoreRowFlag(*FModifiedRows, ARow, value);
  RepaintCell(0, ARow);
}

void TRevUvarorEvur::MarkValidatedRowModified() {
  FModified = true;
  if (FixedCols() == 0) return;
  StoreRowFlag(*FModifiedRows, DisplToRealRow(Row()), true);
  if (FShowModified->Enabled()) RepaintCell(0, Row());
}

bool TRevUvarorEvur::ValidateCell(const String& NewValue) {
  if (!FEditing || FValidating) return true;
  FEditing = false;
  FValidating = true;
  bool valid = true;
  const int32_t col = DisplToRealCol(FOldCol), row = FOldRow;
  // Re-opening a refused edit remembers the cell anew; the flag it had
  // before the edit is what comes back.
  const bool modifiedBefore = FOldModifiedValue;
  FNewCellText = NewValue;
  const TScopeExit endValidation([this] {
    RememberOldCell(Col(), Row());
    FValidating = false;
  });
  String value = NewValue;
  if (NewValue != FOldCellText || FAlwaysValidate) {
    const bool changed = NewValue != FOldCellText;
    const bool advanceOnEnter = FNavigation->AdvanceOnEnter();
    FNavigation->SetAdvanceOnEnter(false);
    const TScopeExit restoreAdvance([this, advanceOnEnter] { FNavigation->SetAdvanceOnEnter(advanceOnEnter); });
    if (FCellChecker && FCellChecker->AutoCorrect()) value = FCellChecker->Correct(col, row, value);
    if (OnCellValidate) OnCellValidate(this, col, row, value, valid);
    if (value != FOldCellText) MarkValidatedRowModified();
    if (valid) RecalcColumnFooter(col, row);
    if (FCellChecker && FCellChecker->AutoMarkError()) value = FCellChecker->MarkError(col, row, value);
    // A value that leaves the text as it was is no change to take back.
    if (valid && UndoRedo() && value != FOldCellText) UndoRedo()->RegisterChange(col, row, FOldCellText, value);
    if (valid && changed) DoCellsChanged(TRect{col, row, col, row});
    FNewCellText = value;
  }
  if (valid) {
    SetCellEx(col, row, value);
  } else {
    FLastValidation = false;
    ReopenRefusedEdit(value != NewValue ? value : FOldCellText);
    FModified = modifiedBefore;
    ShowInvalidEntryBalloon();
  }
  FOldCellText = GridCells(col, row);
  return valid;
}

bool TRevUvarorEvur::ValidateCellWide(const String& NewValue) {
  if (!FEditing || FValidating) return true;
  FEditing = false;
  FValidating = true;
  bool valid = true;
  const int32_t col = DisplToRealCol(FOldCol), row = FOldRow;
  // Re-opening a refused edit remembers the cell anew; the flag it had
  // before the edit is what comes back.
  const bool modifiedBefore = FOldModifiedValue;
  FNewCellText = NewValue;
  const TScopeExit endValidation([this] {
    RememberOldCell(Col(), Row());
    FValidating = false;
  });
  String value = NewValue;
  if (NewValue != FOldCellTextWide || FAlwaysValidate) {
    const bool changed = NewValue != FOldCellTextWide;
    const bool advanceOnEnter = FNavigation->AdvanceOnEnter();
    FNavigation->SetAdvanceOnEnter(false);
    const TScopeExit restoreAdvance([this, advanceOnEnter] { FNavigation->SetAdvanceOnEnter(advanceOnEnter); });
    RecalcColumnFooter(col, row);
    if (OnCellValidateWide) OnCellValidateWide(this, col, row, value, valid);
    if (value != FOldCellTextWide && FShowModified->Enabled()) {
      FModified = true;
      if (FixedCols() > 0) SetRowModified(FOldRow, true);
    }
    if (valid && changed) DoCellsChanged(TRect{col, row, col, row});
    FNewCellText = value;
  }
  if (valid) {
    SetWideCells(col, row, value);
  } else {
    FLastValidation = false;
    ReopenRefusedEdit(value != NewValue ? value : FOldCellTextWide);
    FModified = modifiedBefore;
  }
  FOldCellTextWide = GridCells(col, row);
  return valid;
}

void TRevUvarorEvur::ReopenRefusedEdit(const String& Value) {
  const int32_t oldCol = FOldCol, oldRow = FOldRow;
  HideInplaceEdit();
  SetCellEx(DisplToRealCol(oldCol), oldRow, Value);
  if (Col() != oldCol || Row() != oldRow) MoveColRow(oldCol, oldRow, true, true);
  FValidating = false;
  FEditing = true;
  ShowInplaceEdit();
}

void TRevUvarorEvur::ShowInvalidEntryBalloon() {
  if (FInvalidEntryTitle.empty() && FInvalidEntryText.empty()) return;
  HWND target = nullptr;
  if (!FSpecialEditor && FEditMode) {
    if (InplaceEditor() && InplaceEditor()->HandleAllocated()) target = InplaceEditor()->Handle();
  } else if (EditCtrl && EditCtrl->HandleAllocated()) {
    target = EditCtrl->Handle();
    if (auto* combo = dynamic_cast<TZezComboBox*>(EditCtrl); combo && combo->Style() != csDropDownList) {
      COMBOBOXINFO info;
      if (GetComboBoxInfo(target, &info)) target = info.hwndItem;
    }
  }
  if (!target) return;
  EDITBALLOONTIP tip;
  tip.pszTitle = FInvalidEntryTitle.c_str();
  tip.pszText = FInvalidEntryText.c_str();
  tip.ttiIcon = FInvalidEntryIcon;
  SendMessage(target, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
}

// Validation of an edited value: the cell checker, OnCellValidate, the
// modified marks, the footer, the undo record and change notification, and
// the refused value that re-opens the edit and shows its balloon tip.
#include "controls/combo/custom_combo.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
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
  Priv->FOldCol = ACol;
  Priv->FOldRow = ARow;
  Priv->FOldCellText = AllGridCells(DisplToRealCol(ACol), DisplToRealRow(ARow));
  Priv->FOldCellTextWide = Priv->FOldCellText;
  Priv->FOldModifiedValue = Priv->FModified;
}

bool TRevUvarorEvur::RowModified(int32_t ARow) const {
  return ARow >= 0 && ARow < Priv->FModifiedRows->Count() && Priv->FModifiedRows->Items(ARow) == 1;
}

void TRevUvarorEvur::SetRowModified(int32_t ARow, bool value) {
  if (ARow < 0) return;
  StoreRowFlag(*Priv->FModifiedRows, ARow, value);
  RepaintCell(0, ARow);
}

void TRevUvarorEvur::MarkValidatedRowModified() {
  Priv->FModified = true;
  if (FixedCols() == 0) return;
  StoreRowFlag(*Priv->FModifiedRows, DisplToRealRow(Row()), true);
  if (Priv->FShowModified->Enabled()) RepaintCell(0, Row());
}

bool TRevUvarorEvur::ValidateCell(const String& NewValue) {
  if (!Priv->FEditing || Priv->FValidating) return true;
  Priv->FEditing = false;
  Priv->FValidating = true;
  bool valid = true;
  const int32_t col = DisplToRealCol(Priv->FOldCol), row = Priv->FOldRow;
  // Re-opening a refused edit remembers the cell anew; the flag it had
  // before the edit is what comes back.
  const bool modifiedBefore = Priv->FOldModifiedValue;
  Priv->FNewCellText = NewValue;
  const TScopeExit endValidation([this] {
    RememberOldCell(Col(), Row());
    Priv->FValidating = false;
  });
  String value = NewValue;
  if (NewValue != Priv->FOldCellText || Priv->FAlwaysValidate) {
    const bool changed = NewValue != Priv->FOldCellText;
    const bool advanceOnEnter = Priv->FNavigation->AdvanceOnEnter();
    Priv->FNavigation->SetAdvanceOnEnter(false);
    const TScopeExit restoreAdvance([this, advanceOnEnter] { Priv->FNavigation->SetAdvanceOnEnter(advanceOnEnter); });
    if (Priv->FCellChecker && Priv->FCellChecker->AutoCorrect()) value = Priv->FCellChecker->Correct(col, row, value);
    if (OnCellValidate) OnCellValidate(this, col, row, value, valid);
    if (value != Priv->FOldCellText) MarkValidatedRowModified();
    if (valid) RecalcColumnFooter(col, row);
    if (Priv->FCellChecker && Priv->FCellChecker->AutoMarkError()) value = Priv->FCellChecker->MarkError(col, row, value);
    // A value that leaves the text as it was is no change to take back.
    if (valid && UndoRedo() && value != Priv->FOldCellText) UndoRedo()->RegisterChange(col, row, Priv->FOldCellText, value);
    if (valid && changed) DoCellsChanged(TRect{col, row, col, row});
    Priv->FNewCellText = value;
  }
  if (valid) {
    SetCellEx(col, row, value);
  } else {
    Priv->FLastValidation = false;
    ReopenRefusedEdit(value != NewValue ? value : Priv->FOldCellText);
    Priv->FModified = modifiedBefore;
    ShowInvalidEntryBalloon();
  }
  Priv->FOldCellText = GridCells(col, row);
  return valid;
}

bool TRevUvarorEvur::ValidateCellWide(const String& NewValue) {
  if (!Priv->FEditing || Priv->FValidating) return true;
  Priv->FEditing = false;
  Priv->FValidating = true;
  bool valid = true;
  const int32_t col = DisplToRealCol(Priv->FOldCol), row = Priv->FOldRow;
  // Re-opening a refused edit remembers the cell anew; the flag it had
  // before the edit is what comes back.
  const bool modifiedBefore = Priv->FOldModifiedValue;
  Priv->FNewCellText = NewValue;
  const TScopeExit endValidation([this] {
    RememberOldCell(Col(), Row());
    Priv->FValidating = false;
  });
  String value = NewValue;
  if (NewValue != Priv->FOldCellTextWide || Priv->FAlwaysValidate) {
    const bool changed = NewValue != Priv->FOldCellTextWide;
    const bool advanceOnEnter = Priv->FNavigation->AdvanceOnEnter();
    Priv->FNavigation->SetAdvanceOnEnter(false);
    const TScopeExit restoreAdvance([this, advanceOnEnter] { Priv->FNavigation->SetAdvanceOnEnter(advanceOnEnter); });
    RecalcColumnFooter(col, row);
    if (OnCellValidateWide) OnCellValidateWide(this, col, row, value, valid);
    if (value != Priv->FOldCellTextWide && Priv->FShowModified->Enabled()) {
      Priv->FModified = true;
      if (FixedCols() > 0) SetRowModified(Priv->FOldRow, true);
    }
    if (valid && changed) DoCellsChanged(TRect{col, row, col, row});
    Priv->FNewCellText = value;
  }
  if (valid) {
    SetWideCells(col, row, value);
  } else {
    Priv->FLastValidation = false;
    ReopenRefusedEdit(value != NewValue ? value : Priv->FOldCellTextWide);
    Priv->FModified = modifiedBefore;
  }
  Priv->FOldCellTextWide = GridCells(col, row);
  return valid;
}

void TRevUvarorEvur::ReopenRefusedEdit(const String& Value) {
  const int32_t oldCol = Priv->FOldCol, oldRow = Priv->FOldRow;
  HideInplaceEdit();
  SetCellEx(DisplToRealCol(oldCol), oldRow, Value);
  if (Col() != oldCol || Row() != oldRow) MoveColRow(oldCol, oldRow, true, true);
  Priv->FValidating = false;
  Priv->FEditing = true;
  ShowInplaceEdit();
}

void TRevUvarorEvur::ShowInvalidEntryBalloon() {
  if (Priv->FInvalidEntryTitle.empty() && Priv->FInvalidEntryText.empty()) return;
  HWND target = nullptr;
  if (!Priv->FSpecialEditor && Priv->FEditMode) {
    if (InplaceEditor() && InplaceEditor()->HandleAllocated()) target = InplaceEditor()->Handle();
  } else if (Priv->EditCtrl && Priv->EditCtrl->HandleAllocated()) {
    target = Priv->EditCtrl->Handle();
    if (auto* combo = dynamic_cast<TZezComboBox*>(Priv->EditCtrl); combo && combo->Style() != csDropDownList) {
      COMBOBOXINFO info;
      if (GetComboBoxInfo(target, &info)) target = info.hwndItem;
    }
  }
  if (!target) return;
  EDITBALLOONTIP tip;
  tip.pszTitle = Priv->FInvalidEntryTitle.c_str();
  tip.pszText = Priv->FInvalidEntryText.c_str();
  tip.ttiIcon = Priv->FInvalidEntryIcon;
  SendMessage(target, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
}

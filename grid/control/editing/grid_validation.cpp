// Validation of an edited value: the cell checker, OnCellValidate, the
// modified marks, the footer, the undo record and change notification, and
// the refused value that re-opens the edit and shows its balloon tip.
#include <functional>

#include "controls/combo/custom_combo.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/options/cell_checker.h"
#include "grid/options/navigation.h"
#include "grid/options/show_modified.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/window.h"

namespace {

// Stores a row's modified flag, extending the list with unmodified rows.
void StoreRowFlag(TIntList& Flags, int32_t ARow, bool Value) {
  while (Flags.Count() <= ARow) Flags.Add(0);
  Flags.SetItems(ARow, Value ? 1 : 0);
}

// What a validation of the text and one of the wide text do differently: the
// text the edit started from, the steps that judge a changed value (they may
// correct or refuse it), how a refused value re-opens the edit and what is
// shown after that.
struct TValidationSteps {
  String TRevUvarorEvurPrivate::*OldText;
  std::function<void(int32_t ACol, int32_t ARow, const String& OldText, String& Value, bool& Valid)> Judge;
  void (TRevUvarorEvur::*Reopen)(const String& Value);
  void (TRevUvarorEvur::*AfterRefusal)();
};

// Validates the running edit's value once: a changed value (or any with
// AlwaysValidate) is judged, a valid one is stored and a refused one re-opens
// the edit.
bool Validate(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, const String& NewValue, const TValidationSteps& Steps) {
  if (!P.FEditing || P.FValidating) return true;
  P.FEditing = false;
  P.FValidating = true;
  String& oldText = P.*Steps.OldText;
  bool valid = true;
  const int32_t col = Grid.DisplToRealCol(P.FOldCol), row = P.FOldRow;
  // Re-opening a refused edit remembers the cell anew; the flag it had
  // before the edit is what comes back.
  const bool modifiedBefore = P.FOldModifiedValue;
  P.FNewCellText = NewValue;
  const TScopeExit endValidation([&Grid, &P, &valid] {
    Grid.RememberOldCell(Grid.Col(), Grid.Row());
    P.FValidating = false;
    if (valid) Grid.HideFocusWindow();
  });
  String value = NewValue;
  if (NewValue != oldText || P.FAlwaysValidate) {
    const bool changed = NewValue != oldText;
    const bool advanceOnEnter = P.FNavigation->AdvanceOnEnter();
    P.FNavigation->SetAdvanceOnEnter(false);
    const TScopeExit restoreAdvance([&P, advanceOnEnter] { P.FNavigation->SetAdvanceOnEnter(advanceOnEnter); });
    Steps.Judge(col, row, oldText, value, valid);
    if (valid && changed) Grid.DoCellsChanged(TRect{col, row, col, row});
    P.FNewCellText = value;
  }
  if (valid) {
    Grid.SetWideCells(col, row, value);  // stores as SetCellEx does
  } else {
    P.FLastValidation = false;
    (Grid.*Steps.Reopen)(value != NewValue ? value : oldText);
    P.FModified = modifiedBefore;
    if (Steps.AfterRefusal) (Grid.*Steps.AfterRefusal)();
  }
  oldText = Grid.GridCells(col, row);
  return valid;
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
  const auto judge = [this](int32_t ACol, int32_t ARow, const String& OldText, String& Value, bool& Valid) {
    if (Priv->FCellChecker && Priv->FCellChecker->AutoCorrect()) Value = Priv->FCellChecker->Correct(ACol, ARow, Value);
    if (OnCellValidate) OnCellValidate(this, ACol, ARow, Value, Valid);
    if (Value != OldText) MarkValidatedRowModified();
    if (Valid) RecalcColumnFooter(ACol, ARow);
    if (Priv->FCellChecker && Priv->FCellChecker->AutoMarkError())
      Value = Priv->FCellChecker->MarkError(ACol, ARow, Value);
    // A value that leaves the text as it was is no change to take back.
    if (Valid && UndoRedo() && Value != OldText) UndoRedo()->RegisterChange(ACol, ARow, OldText, Value);
  };
  return Validate(*this, *Priv, NewValue,
                  {&TRevUvarorEvurPrivate::FOldCellText, judge, &TRevUvarorEvur::ReopenRefusedEdit,
                   &TRevUvarorEvur::ShowInvalidEntryBalloon});
}

bool TRevUvarorEvur::ValidateCellWide(const String& NewValue) {
  const auto judge = [this](int32_t ACol, int32_t ARow, const String& OldText, String& Value, bool& Valid) {
    RecalcColumnFooter(ACol, ARow);
    if (OnCellValidateWide) OnCellValidateWide(this, ACol, ARow, Value, Valid);
    if (Value != OldText && Priv->FShowModified->Enabled()) {
      Priv->FModified = true;
      if (FixedCols() > 0) SetRowModified(Priv->FOldRow, true);
    }
  };
  return Validate(*this, *Priv, NewValue,
                  {&TRevUvarorEvurPrivate::FOldCellTextWide, judge, &TRevUvarorEvur::ReopenRefusedEdit, nullptr});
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

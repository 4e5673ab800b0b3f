// Validation of an edited value: the cell checker, OnCellValidate, the
// modified marks, the footer, the undo record and change notification, and
// the refused value that re-opens the edit and shows its balloon tip. The
// steps of one validation are TEditValidation's; the grid is its host.
#include <functional>
#include <utility>

#include "controls/combo/custom_combo.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/editing/edit_validation.h"
#include "grid/model/int_list.h"
#include "grid/options/cell_checker.h"
#include "grid/options/navigation.h"
#include "grid/options/show_modified.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/window.h"

namespace {

// Stores a row's modified flag, extending the list with unmodified rows.
void StoreRowFlag(TIntList& Flags, int32_t ARow, bool Value) {
  while (Flags.Count() <= ARow) Flags.Add(0);
  Flags.SetItems(ARow, Value ? 1 : 0);
}

void MarkValidatedRowModified(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P) {
  P.FModified = true;
  if (Grid.FixedCols() == 0) return;
  StoreRowFlag(*P.FModifiedRows, Grid.DisplToRealRow(Grid.Row()), true);
  if (P.FShowModified->Enabled()) Grid.RepaintCell(0, Grid.Row());
}

// The invalid entry balloon on the editor of the refused value: the text
// editor, or the special editor's edit (a combo's edit part).
void ShowInvalidEntryBalloon(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P) {
  if (P.FInvalidEntryTitle.empty() && P.FInvalidEntryText.empty()) return;
  HWND target = nullptr;
  if (!P.FSpecialEditor && P.FEditMode) {
    if (Grid.InplaceEditor() && Grid.InplaceEditor()->HandleAllocated()) target = Grid.InplaceEditor()->Handle();
  } else if (P.EditCtrl && P.EditCtrl->HandleAllocated()) {
    target = P.EditCtrl->Handle();
    if (auto* combo = dynamic_cast<TZezComboBox*>(P.EditCtrl); combo && combo->Style() != csDropDownList) {
      COMBOBOXINFO info;
      if (GetComboBoxInfo(target, &info)) target = info.hwndItem;
    }
  }
  if (!target) return;
  EDITBALLOONTIP tip;
  tip.pszTitle = P.FInvalidEntryTitle.c_str();
  tip.pszText = P.FInvalidEntryText.c_str();
  tip.ttiIcon = P.FInvalidEntryIcon;
  SendMessage(target, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
}

using TGridJudge = std::function<void(int32_t ACol, int32_t ARow, const String& OldText, String& Value, bool& Valid)>;

// The grid's side of a validation: the judging steps differ between the
// text and the wide text; only the text's refusal shows the balloon.
class TGridValidationHost final : public TEditValidation::THost {
 public:
  TGridValidationHost(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, TGridJudge Judge, bool Balloon)
      : FGrid(Grid), FP(P), FJudge(std::move(Judge)), FBalloon(Balloon) {}

  bool TakeEditing() override { return std::exchange(FP.FEditing, false); }
  int32_t RealCol(int32_t DisplCol) override { return FGrid.DisplToRealCol(DisplCol); }
  bool AdvanceOnEnter() override { return FP.FNavigation->AdvanceOnEnter(); }
  void SetAdvanceOnEnter(bool Value) override { FP.FNavigation->SetAdvanceOnEnter(Value); }
  void Judge(int32_t ACol, int32_t ARow, const String& OldText, String& Value, bool& Valid) override {
    FJudge(ACol, ARow, OldText, Value, Valid);
  }
  void Changed(int32_t ACol, int32_t ARow) override { FGrid.DoCellsChanged(TRect{ACol, ARow, ACol, ARow}); }
  void Store(int32_t ACol, int32_t ARow, const String& Value) override { FGrid.SetWideCells(ACol, ARow, Value); }
  void Reopen(const String& Value) override {
    const int32_t oldCol = FP.FValidation.OldCol(), oldRow = FP.FValidation.OldRow();
    FGrid.HideInplaceEdit();
    FGrid.SetWideCells(FGrid.DisplToRealCol(oldCol), oldRow, Value);
    if (FGrid.Col() != oldCol || FGrid.Row() != oldRow) FGrid.MoveCurrentCell(oldCol, oldRow);
    FP.FValidation.StopValidating();
    FP.FEditing = true;
    FGrid.ShowInplaceEdit();
  }
  void SetModified(bool Value) override { FP.FModified = Value; }
  void AfterRefusal() override {
    if (FBalloon) ShowInvalidEntryBalloon(FGrid, FP);
  }
  void RememberCurrentCell() override { FGrid.RememberOldCell(FGrid.Col(), FGrid.Row()); }
  void Accepted() override { FGrid.HideFocusWindow(); }

 private:
  TRevUvarorEvur& FGrid;
  TRevUvarorEvurPrivate& FP;
  TGridJudge FJudge;
  bool FBalloon;
};

}  // namespace

void TRevUvarorEvur::RememberOldCell(int32_t ACol, int32_t ARow) {
  Priv->FValidation.Remember(ACol, ARow, AllGridCells(DisplToRealCol(ACol), DisplToRealRow(ARow)), Priv->FModified);
}

bool TRevUvarorEvur::RowModified(int32_t ARow) const {
  return ARow >= 0 && ARow < Priv->FModifiedRows->Count() && Priv->FModifiedRows->Items(ARow) == 1;
}

void TRevUvarorEvur::SetRowModified(int32_t ARow, bool value) {
  // A row the grid does not have (hidden ones counted) has no flag to keep.
  if (ARow < 0 || ARow >= TotalRowCount()) return;
  // The flags are kept by real row; the mark shows where the row is displayed.
  StoreRowFlag(*Priv->FModifiedRows, ARow, value);
  if (!IsHiddenRow(ARow)) RepaintCell(0, RealToDisplRow(ARow));
}

bool TRevUvarorEvur::ValidateCell(const String& NewValue) {
  const auto judge = [this](int32_t ACol, int32_t ARow, const String& OldText, String& Value, bool& Valid) {
    if (Priv->FCellChecker && Priv->FCellChecker->AutoCorrect()) Value = Priv->FCellChecker->Correct(ACol, ARow, Value);
    if (OnCellValidate) OnCellValidate(this, ACol, ARow, Value, Valid);
    if (Value != OldText) MarkValidatedRowModified(*this, *Priv);
    if (Valid) RecalcColumnFooter(ACol, ARow);
    if (Priv->FCellChecker && Priv->FCellChecker->AutoMarkError())
      Value = Priv->FCellChecker->MarkError(ACol, ARow, Value);
    // A value that leaves the text as it was is no change to take back.
    if (Valid && UndoRedo() && Value != OldText) UndoRedo()->RegisterChange(ACol, ARow, OldText, Value);
  };
  TGridValidationHost host(*this, *Priv, judge, true);
  return Priv->FValidation.Run(host, NewValue, false);
}

bool TRevUvarorEvur::ValidateCellWide(const String& NewValue) {
  const auto judge = [this](int32_t ACol, int32_t ARow, const String& OldText, String& Value, bool& Valid) {
    RecalcColumnFooter(ACol, ARow);
    if (OnCellValidateWide) OnCellValidateWide(this, ACol, ARow, Value, Valid);
    if (Value == OldText) return;
    // A changed value always marks the grid modified; only the row's mark
    // waits for ShowModified.
    Priv->FModified = true;
    if (Priv->FShowModified->Enabled() && FixedCols() > 0)
      SetRowModified(DisplToRealRow(Priv->FValidation.OldRow()), true);
  };
  TGridValidationHost host(*this, *Priv, judge, false);
  return Priv->FValidation.Run(host, NewValue, true);
}

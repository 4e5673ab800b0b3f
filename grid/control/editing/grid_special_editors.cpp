// Showing and hiding the special editor controls of the kinds the text editor
// does not edit: each is placed over its cell, filled from the cell, focused
// and later read back into the cell. A kind whose editor has not been made
// runs its edit without a control; hiding it writes nothing and reports the
// end of the edit.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_unit.h"
#include "grid/control/editing/grid_editor_kinds.h"
#include "grid/editors/buttons/grid_buttons.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_unit_edit_btn.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"

namespace {

void FocusEditor(TWinControl* Editor) {
  if (Editor->CanFocus()) Editor->SetFocus();
}

// Hides an editor; answers whether it had the focus.
bool HideSpecialEditor(TWinControl* Editor) {
  const bool hadFocus = Editor->Focused();
  Editor->SetEnabled(false);
  Editor->SetVisible(false);
  return hadFocus;
}

}  // namespace

void TRevUvarorEvur::ShowEditorControl(int32_t ACol, int32_t ARow) {
  FEditing = true;
  FSpecialEditor = true;
  FEditActive = true;
  TRect r = CellRect(ACol, ARow);
  const int32_t width = r.Right - r.Left - 1, height = r.Bottom - r.Top - 1;
  const int32_t realCol = DisplToRealCol(ACol);
  // The editor takes the looks the cell is painted with.
  TGridDrawState state;
  TColor colorTo = clNone, mirrorColor = clNone, mirrorColorTo = clNone;
  TAlignment hAlign = taLeftJustify;
  TVAlignment vAlign = vtaTop;
  bool wordWrap = false;
  TCellGradientDirection gradient{};
  GetVisualProperties(realCol, ARow, state, false, false, true, Canvas()->Brush(), colorTo, mirrorColor, mirrorColorTo,
                      Canvas()->Font(), hAlign, vAlign, wordWrap, gradient);
  const TColor color = Canvas()->Brush()->Color();
  FGridState = gsNormal;
  EditCtrl = nullptr;
  // The custom editor keeps the outcome of the last validation.
  if (FEditControl != edCustom) FLastValidation = true;
  const String editText = GetEditText(ACol, ARow);
  auto postStartChar = [this](TWinControl* Editor) {
    if (FStartEditChar != 0 && EditorTakesStartChar(FEditControl))
      PostMessage(Editor->Handle(), WM_CHAR, FStartEditChar, 0);
  };

  if (FEditControl == edComboEdit || FEditControl == edComboList) {
    if (FCombobox) ShowComboEditor(ACol, ARow, r, color);
  } else if (IsEditButtonKind(FEditControl) || IsUnitEditorKind(FEditControl)) {
    TZezEditBtn* editBtn = IsUnitEditorKind(FEditControl) ? static_cast<TZezEditBtn*>(FUnitEditBtn) : FEditBtn;
    if (editBtn) {
      FEditMode = true;
      editBtn->SetBounds(r.Left, r.Top, width, height);
      editBtn->SetMaxLength(MaxEditLength());
      if (auto* unitBtn = dynamic_cast<TGridUnitEditBtn*>(editBtn)) {
        unitBtn->ShowCellValue(editText);
        DoGetEditorProp(realCol, ARow, nullptr);
      } else {
        editBtn->SetText(editText);
      }
      editBtn->SetVisible(true);
      editBtn->SetEnabled(true);
      editBtn->SetColor(color);
      FocusEditor(editBtn);
      postStartChar(editBtn);
      EditCtrl = editBtn;
    }
  } else if (FEditControl == edCheckBox) {
    if (FCheckBox) {
      FEditMode = true;
      FCheckBox->SetBounds(r.Left, r.Top, width, height);
      FCheckBox->SetCaption(editText);
      FCheckBox->SetEnabled(true);
      FCheckBox->SetState(cbUnchecked);
      FCheckBox->SetVisible(true);
      FocusEditor(FCheckBox);
    }
  } else if (FEditControl == edButton) {
    if (FButton) {
      FEditMode = true;
      FButton->SetBounds(r.Left - 1, r.Top - 1, width + 2, height + 2);
      FButton->SetCaption(editText);
      FButton->SetVisible(true);
      FButton->SetEnabled(true);
      FocusEditor(FButton);
      EditCtrl = FButton;
    }
  } else if (IsSpinEditorKind(FEditControl)) {
    ShowSpinEditor(ACol, ARow, r, color);
  } else if (IsDatePickerKind(FEditControl)) {
    // Without the system's date controls the edit runs without an editor.
    if (ComCtlDateEditorsAvailable) {
      if (FEditControl == edDateTimeEdit)
        ShowDateAndTimeEditor(ACol, ARow, r, color);
      else
        ShowDateEditor(ACol, ARow, r, color);
    }
  } else if (IsDropDownEditorKind(FEditControl)) {
    ShowDropDownEditor(ACol, ARow, r, color);
  } else if (FEditControl == edRichEdit) {
    ShowRichEditor(ACol, ARow, r, color);
  } else if (FEditControl == edCustom) {
    if (FEditLink) ShowLinkEditor(ACol, ARow, r, color);
  }
  // The drop-downs still to come and a custom kind without a link edit
  // without a control.
  FStartEditChar = 0;
}

void TRevUvarorEvur::ShowComboEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color) {
  TGridCombo* combo = FCombobox;
  const int32_t realCol = DisplToRealCol(ACol);
  const int32_t cellWidth = R.Right - R.Left - 1, cellHeight = R.Bottom - R.Top - 1;
  FEditMode = true;
  combo->SetDropDownCount(FControlLook->DropDownCount());
  DoGetEditorProp(realCol, ARow, nullptr);
  combo->SetBounds(R.Left, R.Top, cellWidth, combo->ItemHeight() * (combo->DropDownCount() + 1) + cellHeight);
  combo->SetEnabled(true);
  combo->SetDroppedDown(false);
  TStrings* items = combo->Items();
  const bool listOnly = FEditControl == edComboList;
  const bool comboIdxValid = FComboIdx >= 0 && FComboIdx < items->Count();
  bool firstItemChosen = false;
  if (listOnly) {
    combo->SetStyle(csDropDownList);
    const int32_t match = items->IndexOf(StoredTextOf(ACol, ARow));
    if (match >= 0) {
      combo->SetItemIndex(match);
    } else if (FComboIdx == -1) {
      if (items->Count() > 0) {
        combo->SetItemIndex(0);
        firstItemChosen = true;
      }
    } else if (comboIdxValid) {
      combo->SetItemIndex(FComboIdx);
    }
  } else {
    combo->SetStyle(csDropDown);
    combo->SetText(GetEditText(ACol, ARow));
    if (comboIdxValid && combo->ItemIndex() == -1) combo->SetItemIndex(FComboIdx);
  }
  combo->SetColor(Color);
  combo->SetMaxLength(FMaxComboLength);
  combo->SetVisible(true);
  if (FNavigation->AutoComboDropSize()) combo->SizeDropDownWidth();
  FocusEditor(combo);
  if (FMouseActions->DirectComboDrop() || FControlLook->DropDownAlwaysVisible()) combo->SetDroppedDown(true);
  if (FStartEditChar != 0) PostMessage(combo->Handle(), WM_CHAR, FStartEditChar, 0);
  EditCtrl = combo;
  if (firstItemChosen) {
    const String first = items->Strings(0);
    if (OnComboChange) OnComboChange(this, realCol, ARow, 0, first);
    if (OnComboObjectChange) OnComboObjectChange(this, realCol, ARow, 0, first, items->Objects(0));
  }
}

void TRevUvarorEvur::HideEditorControl(int32_t ACol, int32_t ARow) {
  if (FDestroying) return;
  FSpecialEditor = false;
  FBlockKill = true;
  const int32_t realCol = DisplToRealCol(ACol);
  FStartEditChar = 0;
  bool hadFocus = false;
  if (FEditControl == edComboEdit || FEditControl == edComboList) {
    if (FEditMode && FCombobox && EditCtrl == FCombobox) {
      FEditMode = false;
      SetEditValue(realCol, ARow, FCombobox->Text());
      hadFocus = HideSpecialEditor(FCombobox);
    }
  } else if (IsEditButtonKind(FEditControl) || IsUnitEditorKind(FEditControl)) {
    TZezEditBtn* editBtn = IsUnitEditorKind(FEditControl) ? static_cast<TZezEditBtn*>(FUnitEditBtn) : FEditBtn;
    if (FEditMode && editBtn && EditCtrl == editBtn) {
      FEditMode = false;
      auto* unitBtn = dynamic_cast<TGridUnitEditBtn*>(editBtn);
      SetEditValue(realCol, ARow, unitBtn ? unitBtn->Text() + unitBtn->UnitID() : editBtn->Text());
      hadFocus = HideSpecialEditor(editBtn);
    }
  } else if (FEditControl == edCheckBox) {
    if (FCheckBox) hadFocus = HideSpecialEditor(FCheckBox);
    FEditMode = false;
  } else if (FEditControl == edButton) {
    if (FButton) hadFocus = HideSpecialEditor(FButton);
    FEditMode = false;
  } else if (FEditControl == edCustom) {
    hadFocus = HideLinkEditor(realCol, ARow);
  } else {
    hadFocus = HideLazyEditor(realCol, ARow);
  }
  // The focus an editor had goes back to the grid, as a move the grid makes
  // itself: the edit it ends is not a new entry.
  if (hadFocus && CanFocus()) {
    const bool blockFocus = FBlockFocus;
    FBlockFocus = true;
    SetFocus();
    FBlockFocus = blockFocus;
  }
  if (FEditControl != edNormal && FEditActive) EditingDone(realCol, ARow);
  FBlockKill = false;
  FEditActive = false;
}

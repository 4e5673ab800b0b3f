// Showing and hiding the special editor controls of the kinds the text editor
// does not edit: each is placed over its cell, filled from the cell, focused
// and later read back into the cell. A kind whose editor has not been made
// runs its edit without a control; hiding it writes nothing and reports the
// end of the edit.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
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
#include "platform/ui/controls/standard_messages.h"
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
  Priv->FEditing = true;
  Priv->FSpecialEditor = true;
  Priv->FEditActive = true;
  TRect r = CellRect(ACol, ARow);
  // The grid line of a mirrored cell lies at its left edge: the editor starts
  // right of it and keeps the width it has left to right, the mirror image of
  // that editor (narrowed as well, it left the cell's pixels at its right edge
  // showing beside it).
  if (UseRightToLeftAlignment()) OffsetRect(r, 1, 0);
  const int32_t width = r.Right - r.Left - 1, height = r.Bottom - r.Top - 1;
  const int32_t realCol = DisplToRealCol(ACol);
  // The editor takes the looks the cell is painted with.
  TGridDrawState state;
  TColor colorTo = clNone, mirrorColor = clNone, mirrorColorTo = clNone;
  TAlignment hAlign = taLeftJustify;
  TVAlignment vAlign = vtaTop;
  bool wordWrap = false;
  TCellGradientDirection gradient{};
  GetVisualProperties(ACol, ARow, state, false, false, true, Canvas()->Brush(), colorTo, mirrorColor, mirrorColorTo,
                      Canvas()->Font(), hAlign, vAlign, wordWrap, gradient);
  const TColor color = Canvas()->Brush()->Color();
  FGridState = gsNormal;
  Priv->EditCtrl = nullptr;
  // The custom editor keeps the outcome of the last validation.
  if (Priv->FEditControl != edCustom) Priv->FValidation.SetLastValidation(true);
  const String editText = GetEditText(ACol, ARow);
  auto postStartChar = [this](TWinControl* Editor) {
    if (Priv->FStartEditChar != 0 && EditorTakesStartChar(Priv->FEditControl))
      PostMessage(Editor->Handle(), WM_CHAR, Priv->FStartEditChar, 0);
  };

  if (Priv->FEditControl == edComboEdit || Priv->FEditControl == edComboList) {
    if (Priv->FCombobox) TRevUvarorEvurSteps(*this).ShowComboEditor(ACol, ARow, r, color);
  } else if (IsEditButtonKind(Priv->FEditControl) || IsUnitEditorKind(Priv->FEditControl)) {
    TZezEditBtn* editBtn =
        IsUnitEditorKind(Priv->FEditControl) ? static_cast<TZezEditBtn*>(Priv->FUnitEditBtn) : Priv->FEditBtn;
    if (editBtn) {
      Priv->FEditMode = true;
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
      Priv->EditCtrl = editBtn;
    }
  } else if (Priv->FEditControl == edCheckBox) {
    if (Priv->FCheckBox) {
      Priv->FEditMode = true;
      Priv->FCheckBox->SetBounds(r.Left, r.Top, width, height);
      Priv->FCheckBox->SetCaption(editText);
      Priv->FCheckBox->SetEnabled(true);
      Priv->FCheckBox->SetState(cbUnchecked);
      Priv->FCheckBox->SetVisible(true);
      FocusEditor(Priv->FCheckBox);
    }
  } else if (Priv->FEditControl == edButton) {
    if (Priv->FButton) {
      Priv->FEditMode = true;
      Priv->FButton->SetBounds(r.Left - 1, r.Top - 1, width + 2, height + 2);
      Priv->FButton->SetCaption(editText);
      Priv->FButton->SetVisible(true);
      Priv->FButton->SetEnabled(true);
      FocusEditor(Priv->FButton);
      Priv->EditCtrl = Priv->FButton;
    }
  } else if (IsSpinEditorKind(Priv->FEditControl)) {
    TRevUvarorEvurSteps(*this).ShowSpinEditor(ACol, ARow, r, color);
  } else if (IsDatePickerKind(Priv->FEditControl)) {
    // Without the system's date controls the edit runs without an editor.
    if (ComCtlDateEditorsAvailable) {
      if (Priv->FEditControl == edDateTimeEdit)
        TRevUvarorEvurSteps(*this).ShowDateAndTimeEditor(ACol, ARow, r, color);
      else
        TRevUvarorEvurSteps(*this).ShowDateEditor(ACol, ARow, r, color);
    }
  } else if (IsDropDownEditorKind(Priv->FEditControl)) {
    TRevUvarorEvurSteps(*this).ShowDropDownEditor(ACol, ARow, r, color);
  } else if (Priv->FEditControl == edRichEdit) {
    TRevUvarorEvurSteps(*this).ShowRichEditor(ACol, ARow, r, color);
  } else if (Priv->FEditControl == edCustom) {
    if (Priv->FEditLink) TRevUvarorEvurSteps(*this).ShowLinkEditor(ACol, ARow, r, color);
  }
  // The drop-downs still to come and a custom kind without a link edit
  // without a control.
  Priv->FStartEditChar = 0;
}

void TRevUvarorEvurSteps::ShowComboEditor(int32_t ACol, int32_t ARow, const TRect& R, TColor Color) {
  TGridCombo* combo = Priv->FCombobox;
  const int32_t realCol = G.DisplToRealCol(ACol);
  const int32_t cellWidth = R.Right - R.Left - 1, cellHeight = R.Bottom - R.Top - 1;
  Priv->FEditMode = true;
  combo->SetDropDownCount(Priv->FControlLook->DropDownCount());
  G.DoGetEditorProp(realCol, ARow, nullptr);
  combo->SetEnabled(true);
  combo->SetDroppedDown(false);
  TStrings* items = combo->Items();
  const bool listOnly = Priv->FEditControl == edComboList;
  combo->SetStyle(listOnly ? csDropDownList : csDropDown);
  // The selection field takes the cell's height less the combo's frame; the
  // list drops below it as long as DropDownCount asks, so the control itself
  // covers just the cell.
  combo->SetBounds(R.Left, R.Top, cellWidth, combo->Height());
  combo->Perform(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), cellHeight - 6);
  const bool comboIdxValid = Priv->FComboIdx >= 0 && Priv->FComboIdx < items->Count();
  bool firstItemChosen = false;
  if (listOnly) {
    const int32_t match = items->IndexOf(StoredTextOf(ACol, ARow));
    if (match >= 0) {
      combo->SetItemIndex(match);
    } else if (Priv->FComboIdx == -1) {
      if (items->Count() > 0) {
        combo->SetItemIndex(0);
        firstItemChosen = true;
      }
    } else if (comboIdxValid) {
      combo->SetItemIndex(Priv->FComboIdx);
    }
  } else {
    combo->SetText(G.GetEditText(ACol, ARow));
    if (comboIdxValid && combo->ItemIndex() == -1) combo->SetItemIndex(Priv->FComboIdx);
  }
  combo->SetColor(Color);
  combo->SetMaxLength(Priv->FMaxComboLength);
  combo->SetVisible(true);
  const TGridLook look = Priv->FLook;
  const bool flatLook = look == glSoft || (look >= glZUV && look <= glOffice2007);
  combo->SetFlat(flatLook);
  combo->SetEtched(flatLook);
  if (Priv->FNavigation->AutoComboDropSize())
    combo->SizeDropDownWidth();
  else if (combo->DropWidth() > 0)
    combo->SetDropWidth(combo->DropWidth());
  FocusEditor(combo);
  if (Priv->FMouseActions->DirectComboDrop() || Priv->FControlLook->DropDownAlwaysVisible())
    combo->SetDroppedDown(true);
  if (Priv->FMouseActions->DirectEdit() && Priv->FMouseActions->DirectComboDrop()) {
    const TGridRect selection = G.Selection();
    G.DoSelectionChanged(selection.Left, selection.Top, selection.Right, selection.Bottom);
  }
  // An editable combo types into its selection field's own edit window.
  if (Priv->FStartEditChar != 0) {
    const HWND target = !listOnly && combo->EditHandle() ? combo->EditHandle() : combo->Handle();
    PostMessage(target, WM_CHAR, Priv->FStartEditChar, 0);
  }
  Priv->EditCtrl = combo;
  if (firstItemChosen) {
    const String first = items->Strings(0);
    if (G.OnComboChange) G.OnComboChange(&G, realCol, ARow, 0, first);
    if (G.OnComboObjectChange) G.OnComboObjectChange(&G, realCol, ARow, 0, first, items->Objects(0));
  }
}

void TRevUvarorEvur::HideEditorControl(int32_t ACol, int32_t ARow) {
  if (Priv->FDestroying) return;
  Priv->FSpecialEditor = false;
  FBlockKill = true;
  // The edit of a merged area's member is the area's: the editor was shown
  // on the base cell, and its value goes back there.
  const TPoint base = BaseCell(DisplToRealCol(ACol), ARow);
  const int32_t realCol = base.x, row = base.y;
  Priv->FStartEditChar = 0;
  bool hadFocus = false;
  if (Priv->FEditControl == edComboEdit || Priv->FEditControl == edComboList) {
    if (Priv->FEditMode && Priv->FCombobox && Priv->EditCtrl == Priv->FCombobox) {
      Priv->FEditMode = false;
      SetEditValue(realCol, row, Priv->FCombobox->Text());
      hadFocus = HideSpecialEditor(Priv->FCombobox);
    }
  } else if (IsEditButtonKind(Priv->FEditControl) || IsUnitEditorKind(Priv->FEditControl)) {
    TZezEditBtn* editBtn =
        IsUnitEditorKind(Priv->FEditControl) ? static_cast<TZezEditBtn*>(Priv->FUnitEditBtn) : Priv->FEditBtn;
    if (Priv->FEditMode && editBtn && Priv->EditCtrl == editBtn) {
      Priv->FEditMode = false;
      auto* unitBtn = dynamic_cast<TGridUnitEditBtn*>(editBtn);
      SetEditValue(realCol, row, unitBtn ? unitBtn->Text() + unitBtn->UnitID() : editBtn->Text());
      hadFocus = HideSpecialEditor(editBtn);
    }
  } else if (Priv->FEditControl == edCheckBox) {
    if (Priv->FCheckBox) hadFocus = HideSpecialEditor(Priv->FCheckBox);
    Priv->FEditMode = false;
  } else if (Priv->FEditControl == edButton) {
    if (Priv->FButton) hadFocus = HideSpecialEditor(Priv->FButton);
    Priv->FEditMode = false;
  } else if (Priv->FEditControl == edCustom) {
    hadFocus = TRevUvarorEvurSteps(*this).HideLinkEditor(realCol, row);
  } else {
    hadFocus = TRevUvarorEvurSteps(*this).HideLazyEditor(realCol, row);
  }
  // The focus an editor had goes back to the grid, as a move the grid makes
  // itself: the edit it ends is not a new entry.
  if (hadFocus && CanFocus()) {
    const bool blockFocus = FBlockFocus;
    FBlockFocus = true;
    SetFocus();
    FBlockFocus = blockFocus;
  }
  // The hidden editor's state goes before its end is reported, so that an
  // edit a handler starts keeps its own.
  const bool report = Priv->FEditControl != edNormal && Priv->FEditActive;
  FBlockKill = false;
  Priv->FEditActive = false;
  if (report) EditingDone(realCol, row);
}

// The editors over the form controls of a mark-up cell: a masked edit for
// EDIT, PASSWORD and MASK controls and a combo for COMBO controls, opened
// over the control by a click and written back as its VALUE when left.
#include "grid/companions/control_editors.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/rtl/string_list.h"
#include "rendering/markup/markup_controls.h"

namespace {

// The edit sits inside the control's frame.
constexpr int32_t kEditInsetLeft = 1, kEditInsetTop = 8, kEditWidthLoss = 4, kEditHeight = 14;
constexpr int32_t kComboInsetTop = 4;
constexpr int32_t kDefaultDropCount = 8;

bool IsEditControlType(const String& CtrlType) {
  return CtrlType == u"EDIT" || CtrlType == u"PASSWORD" || CtrlType == u"MASK";
}

}  // namespace

void TRevUvarorEvur::StartCellControlEdit(const String& CellText, const String& CtrlType, int32_t ARow, int32_t RealCol,
                                          int32_t ACol, TRect CtrlRect, const String& CtrlVal, const String& CtrlID) {
  const bool edit = IsEditControlType(CtrlType);
  if (!edit && CtrlType != u"COMBO") return;
  if (!Priv->FControlEdit || !Priv->FControlCombo) return;
  // An edit still open keeps what was typed in it: it is written to its own
  // control before the editors are taken for the new one.
  if (Priv->FCellControlEdit.Active) EndCellControlEdit(this);
  Priv->FCellControlEdit = TCellControlEdit{true, ACol, RealCol, ARow, CtrlID, CtrlType};
  const int32_t maxLength = GetMarkupControlMaxLength(CellText, CtrlID);
  if (edit) {
    TControlEdit* editor = Priv->FControlEdit;
    editor->SetPasswordChar(CtrlType == u"PASSWORD" ? u'*' : char16_t(0));
    String mask;
    if (CtrlType == u"MASK") GetMarkupControlProp(CellText, CtrlID, mask);
    editor->SetEditMask(mask);
    editor->OnExit = [this](TObject* Sender) { EndCellControlEdit(Sender); };
    editor->SetText(CtrlVal);
    editor->SetBorderStyle(bsNone);
    editor->SetBounds(CtrlRect.Left + kEditInsetLeft, CtrlRect.Top + kEditInsetTop, CtrlRect.Width() - kEditWidthLoss,
                      kEditHeight);
    editor->SetMaxLength(maxLength);
    editor->SetParent(this);
    editor->SetVisible(true);
    editor->BringToFront();
    if (editor->CanFocus()) editor->SetFocus();
    return;
  }
  TControlCombo* combo = Priv->FControlCombo;
  combo->SetIsWinXP(Priv->FIsWinXP);
  combo->SetFlat(false);
  combo->SetBounds(CtrlRect.Left - 1, CtrlRect.Top + kComboInsetTop, CtrlRect.Width(), combo->Height());
  combo->OnSelect = [this](TObject* Sender) { ControlComboSelect(Sender); };
  combo->SetParent(this);
  bool allowEdit = true;
  int32_t dropCount = kDefaultDropCount;
  TStringList values;
  if (OnControlComboList)
    OnControlComboList(this, ARow, ACol, CtrlID, CtrlType, CtrlVal, &values, allowEdit, dropCount);
  combo->Items()->Assign(&values);
  combo->SetStyle(allowEdit ? csDropDown : csDropDownList);
  combo->SetItemIndex(combo->Items()->IndexOf(CtrlVal));
  // A drop-down list shows the item chosen above; only an edit box takes a
  // value that is not in the list.
  if (allowEdit) combo->SetText(CtrlVal);
  combo->SetDropDownCount(dropCount);
  combo->OnExit = [this](TObject* Sender) { EndCellControlEdit(Sender); };
  combo->SetHeight(combo->ItemHeight() * (dropCount + 2));
  combo->SetMaxLength(maxLength);
  combo->SetVisible(true);
  combo->SetDroppedDown(true);
  if (combo->CanFocus()) combo->SetFocus();
}

void TRevUvarorEvur::ControlComboSelect(TObject* /*Sender*/) {
  const int32_t index = Priv->FControlCombo->ItemIndex();
  const String value = index >= 0 ? Priv->FControlCombo->Items()->Strings(index) : String();
  if (OnControlComboSelect)
    OnControlComboSelect(this, Priv->FCellControlEdit.Row, Priv->FCellControlEdit.Col, index, Priv->FCellControlEdit.ID,
                         value);
}

void TRevUvarorEvur::EndCellControlEdit(TObject* /*Sender*/) {
  if (!Priv->FCellControlEdit.Active) return;
  const TCellControlEdit edit = Priv->FCellControlEdit;
  Priv->FCellControlEdit.Active = false;
  TWinControl* editor = nullptr;
  String value;
  if (IsEditControlType(edit.Type)) {
    value = Priv->FControlEdit->Text();
    editor = Priv->FControlEdit;
  } else {
    value = Priv->FControlCombo->Text();
    editor = Priv->FControlCombo;
  }
  if (edit.Row < RowCount() && edit.RealCol < TotalColCount()) {
    String text = Cells(edit.RealCol, edit.Row);
    if (SetMarkupControlValue(text, edit.ID, value)) SetCells(edit.RealCol, edit.Row, text);
  }
  editor->SetVisible(false);
  if (OnControlEditDone) OnControlEditDone(this, edit.Row, edit.Col, edit.ID, edit.Type, value);
  Priv->FCellControlEdit.Type.clear();
}

bool TRevUvarorEvur::EditNextCellControl(int32_t ACol, int32_t ARow, const String& CtrlID) {
  const int32_t realCol = DisplToRealCol(ACol);
  const String text = Cells(realCol, ARow);
  const String next = NextEditableControlID(text, CtrlID);
  if (next.empty()) return false;
  TCellAnchorHit hit;
  hit.ControlID = next;
  if (!TRevUvarorEvurSteps(*this).CellAnchorAt(ACol, ARow, -1, -1, hit) || hit.ControlID != next) return false;
  StartCellControlEdit(text, hit.ControlType, ARow, realCol, ACol, hit.ControlRect, hit.ControlValue, next);
  return true;
}

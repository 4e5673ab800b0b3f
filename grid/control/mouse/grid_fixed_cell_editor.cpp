// Editing a fixed cell in place: the transparent edit, or the transparent
// combo with FixedComboValues, over the cell.
#include "grid/companions/trans_editors.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/mouse_actions.h"
#include "platform/rtl/string_list.h"

void TRevUvarorEvur::ShowFixedCellEditor(int32_t ACol, int32_t ARow) {
  if (!Priv->FTransEdit || !Priv->FTransCombo) return;
  if (Priv->FTransEdit->Visible() && !Priv->FTransEdit->StopEdit()) return;
  if (Priv->FTransCombo->Visible() && !Priv->FTransCombo->StopEdit()) return;
  const int32_t realCol = DisplToRealCol(ACol);
  // The application is asked by real column, as for every other edit.
  bool canEdit = true;
  DoCellCanEdit(realCol, ARow, canEdit);
  if (!canEdit) return;
  TGridFixedCellEditor kind =
      ACol == 0 ? Priv->FMouseActions->FixedColsEditor() : Priv->FMouseActions->FixedRowsEditor();
  TStringList items;
  items.Assign(Priv->FMouseActions->FixedComboValues());
  DoFixedEdit(ACol, ARow, kind, &items);
  TRect r = CellRect(ACol, ARow);
  InflateRect(r, -1, -1);
  TWinControl* editor = nullptr;
  if (kind == fceComboEdit || kind == fceComboList) {
    TGridTransCombo* combo = Priv->FTransCombo;
    combo->SetBounds(r.Left - 1, r.Top - 1, r.Width() + 2, r.Height());
    combo->SetStyle(kind == fceComboEdit ? csDropDown : csDropDownList);
    // Filling the editor is no change of the cell's text.
    combo->OnChange = nullptr;
    combo->Items()->Assign(&items);
    combo->SetItemIndex(combo->Items()->IndexOf(Cells(realCol, ARow)));
    // A drop-down list shows the item chosen above; only an edit box takes a
    // text that is not in the list.
    if (kind == fceComboEdit) combo->SetText(Cells(realCol, ARow));
    combo->Col = realCol;
    combo->Row = ARow;
    combo->OnChange = [this](TObject* Sender) { FixedEditChanged(Sender); };
    editor = combo;
  } else {
    TGridTransEdit* edit = Priv->FTransEdit;
    edit->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    edit->OnChange = nullptr;
    edit->SetText(Cells(realCol, ARow));
    edit->Col = realCol;
    edit->Row = ARow;
    edit->OnChange = [this](TObject* Sender) { FixedEditChanged(Sender); };
    editor = edit;
  }
  editor->SetVisible(true);
  if (editor->CanFocus()) editor->SetFocus();
}

void TRevUvarorEvur::FixedEditChanged(TObject* Sender) {
  if (!OnEditChange) return;
  // The cell the editor works on, by its real column as every edit reports it.
  if (Sender == Priv->FTransCombo)
    OnEditChange(this, Priv->FTransCombo->Col, Priv->FTransCombo->Row, Priv->FTransCombo->Text());
  else if (Sender == Priv->FTransEdit)
    OnEditChange(this, Priv->FTransEdit->Col, Priv->FTransEdit->Row, Priv->FTransEdit->Text());
}

// What a left press does on the cells that react to it themselves: node
// glyphs, ratings, cell and expand buttons, check boxes and radio buttons.
#include <cmath>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/show_modified.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// The pixels of one half star of a rating.
constexpr double kHalfStarPitch = 9.0;

}  // namespace

bool TRevUvarorEvur::PressNodeGlyph(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TShiftState Shift) {
  if (ACol != 0 || !IsNode(ARow) || !IsOnNodeGlyph(ARow, X)) return false;
  TCellGraphic* node = NodeOfRow(ARow);
  if (ARow < FixedRows()) {
    if (Priv->FMouseActions->NodeAllExpandContract()) {
      if (node->CellBoolean())
        ExpandAll();
      else
        ContractAll();
      node->SetCellBoolean(!node->CellBoolean());
    }
    return false;
  }
  if (OnMouseDown) OnMouseDown(this, mbLeft, Shift, X, Y);
  if (OnClickCell) OnClickCell(this, ARow, ACol);
  bool allow = true;
  const int32_t realRow = DisplToRealRow(ARow);
  if (node->CellBoolean()) {
    if (OnBeforeExpandNode) OnBeforeExpandNode(this, ARow, realRow, allow);
    if (allow) {
      ExpandNode(realRow);
      if (OnExpandNode) OnExpandNode(this, ARow, realRow);
    }
  } else {
    if (OnBeforeContractNode) OnBeforeContractNode(this, ARow, realRow, allow);
    if (allow) {
      ContractNode(realRow);
      if (OnContractNode) OnContractNode(this, ARow, realRow);
    }
  }
  if (Priv->FMouseActions->MoveRowOnNodeClick()) SetRow(ARow);
  return true;
}

bool TRevUvarorEvur::PressRating(int32_t ACol, int32_t ARow, int32_t X) {
  const int32_t realCol = DisplToRealCol(ACol);
  if (!HasRating(realCol, ARow) || !IsEditable(ACol, ARow)) return false;
  HideInplaceEdit();
  double rate = std::trunc((X - CellRect(ACol, ARow).Left) / kHalfStarPitch) / 2;
  if (DoRatingChange(ACol, ARow, rate)) {
    SetFloats(realCol, ARow, rate);
    RepaintCell(ACol, ARow);
  }
  return true;
}

bool TRevUvarorEvur::PressCellButton(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  const int32_t realCol = DisplToRealCol(ACol);
  const bool button = HasButton(realCol, ARow);
  const bool expand = !button && HasExpand(realCol, ARow);
  if (!button && !expand) return false;
  HideInplaceEdit();
  if (button && !IsFixed(ACol, ARow)) {
    Priv->FForceSelection = true;
    CanSelectCell(ACol, ARow);
    Priv->FForceSelection = false;
  }
  const TRect target = button ? CellGraphicRect(ACol, ARow) : ExpandButtonRect(realCol, ARow);
  if (!PtInRect(target, TPoint{X, Y})) return false;
  if (button) PushButton(ACol, ARow, true);
  Priv->FGesture.PushedCellButton = {ACol, ARow};
  SetMouseCapture(true);
  if (OnClickCell) OnClickCell(this, ARow, ACol);
  return true;
}

bool TRevUvarorEvur::PressCheckBox(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  const int32_t realCol = DisplToRealCol(ACol);
  bool editable = Options().Contains(goEditing) || Priv->FMouseActions->RangeSelectAndEdit();
  DoCanEditCell(realCol, ARow, editable);
  const bool radio = HasRadioButton(realCol, ARow);
  if (!radio && !HasCheckBox(realCol, ARow)) return false;
  if (!IsInCheckBox(realCol, ARow, X, Y)) return false;
  const bool hotmailColumn = ACol == 0 && Priv->FMouseActions->HotmailRowSelect();
  if (!editable && !Priv->FControlLook->CheckAlwaysActive() && !hotmailColumn) return false;
  const bool header = ARow < FixedRows();
  if (header && (!Priv->FMouseActions->CheckAllCheck() || Priv->FMouseActions->HotmailRowSelect())) return false;
  HideInplaceEdit();
  if (CanFocus()) SetFocus();
  if (radio) {
    ClickRadioCell(realCol, ARow, true);
    if (OnRadioButtonClick) OnRadioButtonClick(this, ACol, ARow, GetRadioButtonColumnIndex(realCol));
  } else {
    ClickCheckCell(realCol, ARow, true);
  }
  if (Priv->FShowModified->Enabled()) {
    SetRowModified(DisplToRealRow(ARow), true);
    RepaintCell(0, ARow);
  }
  if (hotmailColumn) {
    // The click on the row's box has toggled the row's selection already.
    SetSelection(TGridRect{FixedCols(), ARow, ColCount() - 1, ARow});
    InvalidateRow(ARow);
    if (Row() == ARow && !RowSelect(ARow)) HideSelection();
  }
  bool state = false;
  GetCheckBoxState(realCol, ARow, state);
  if (!header && !Priv->FNavigation->AlwaysEdit()) MoveColRow(ACol, ARow, true, true);
  DoCheckBoxClick(ACol, ARow, state);
  if (Priv->FHideFocusRect) RepaintCell(ACol, ARow);
  if (header && Priv->FMouseActions->CheckAllCheck()) {
    for (int32_t r = FixedRows(); r < RowCount() - Priv->FFixedFooters; ++r) SetCheckBoxState(realCol, r, state);
    InvalidateCol(ACol);
  }
  if (OnMouseDown) OnMouseDown(this, mbLeft, KeyboardShiftState(), X, Y);
  Click();
  return true;
}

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

// Returns true only when the press has been used up. A node in a header row returns false even
// after it has expanded or contracted everything, so the press still does its usual work there.
bool TRevUvarorEvurSteps::PressNodeGlyph(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TShiftState Shift) {
  if (ACol != 0 || !G.IsNode(ARow) || !G.IsOnNodeGlyph(ARow, X)) return false;
  TCellGraphic* node = NodeOfRow(ARow);
  if (ARow < G.FixedRows()) {
    if (Priv->FMouseActions->NodeAllExpandContract()) {
      // A true CellBoolean stands for a contracted node, so true expands and false contracts. The
      // header's own flag is flipped afterwards, which makes the next press do the opposite.
      if (node->CellBoolean())
        G.ExpandAll();
      else
        G.ContractAll();
      node->SetCellBoolean(!node->CellBoolean());
    }
    return false;
  }
  if (G.OnMouseDown) G.OnMouseDown(&G, mbLeft, Shift, X, Y);
  if (G.OnClickCell) G.OnClickCell(&G, ARow, ACol);
  bool allow = true;
  // Taken before the node changes, as expanding or contracting can shift which rows are displayed.
  // The events before and after then name the same real row.
  const int32_t realRow = G.DisplToRealRow(ARow);
  if (node->CellBoolean()) {
    if (G.OnBeforeExpandNode) G.OnBeforeExpandNode(&G, ARow, realRow, allow);
    if (allow) {
      G.ExpandNode(realRow);
      if (G.OnExpandNode) G.OnExpandNode(&G, ARow, realRow);
    }
  } else {
    if (G.OnBeforeContractNode) G.OnBeforeContractNode(&G, ARow, realRow, allow);
    if (allow) {
      G.ContractNode(realRow);
      if (G.OnContractNode) G.OnContractNode(&G, ARow, realRow);
    }
  }
  if (Priv->FMouseActions->MoveRowOnNodeClick()) G.SetRow(ARow);
  return true;
}

// Returns true for an editable rating cell even when DoRatingChange refuses the new rate: the
// press is used up, and the stored value stays as it was.
bool TRevUvarorEvurSteps::PressRating(int32_t ACol, int32_t ARow, int32_t X) {
  const int32_t realCol = G.DisplToRealCol(ACol);
  if (!G.HasRating(realCol, ARow) || !G.IsEditable(ACol, ARow)) return false;
  G.HideInplaceEdit();
  // The stars run from the cell's right end in a grid read right to left.
  const TRect cell = G.CellRect(ACol, ARow);
  const int32_t offset = G.UseRightToLeftAlignment() ? cell.Right - 1 - X : X - cell.Left;
  // Whole half stars are counted, then halved. Offsets 0 to 8 give 0, 9 to 17 give 0.5, and 40
  // gives trunc(4.44) / 2 = 2.
  double rate = std::trunc(offset / kHalfStarPitch) / 2;
  if (G.DoRatingChange(ACol, ARow, rate)) {
    G.SetFloats(realCol, ARow, rate);
    G.RepaintCell(ACol, ARow);
  }
  return true;
}

bool TRevUvarorEvurSteps::PressCellButton(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  const int32_t realCol = G.DisplToRealCol(ACol);
  const bool button = G.HasButton(realCol, ARow);
  const bool expand = !button && G.HasExpand(realCol, ARow);
  if (!button && !expand) return false;
  G.HideInplaceEdit();
  if (button && !G.IsFixed(ACol, ARow)) {
    // CanSelectCell is called for its effects, as its result is not used. The flag holds for this
    // one call and must be off again before any other selection check.
    Priv->FForceSelection = true;
    G.CanSelectCell(ACol, ARow);
    Priv->FForceSelection = false;
  }
  const TRect target = button ? G.CellGraphicRect(ACol, ARow) : G.ExpandButtonRect(realCol, ARow);
  // A press beside the button goes on as an ordinary press, though the editor has been hidden by
  // then.
  if (!PtInRect(target, TPoint{X, Y})) return false;
  if (button) G.PushButton(ACol, ARow, true);
  // Both kinds are remembered for the release, but only a real button gets the pushed look. The
  // capture brings the release to the grid even when the pointer has left it.
  Priv->FGesture.PushedCellButton = {ACol, ARow};
  G.SetMouseCapture(true);
  if (G.OnClickCell) G.OnClickCell(&G, ARow, ACol);
  return true;
}

// All the tests come before the first change, so a press that returns false leaves the cell, the
// editor and the focus untouched. A radio button takes precedence when a cell has both kinds.
bool TRevUvarorEvurSteps::PressCheckBox(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  const int32_t realCol = G.DisplToRealCol(ACol);
  bool editable = G.Options().Contains(goEditing) || Priv->FMouseActions->RangeSelectAndEdit();
  G.DoCanEditCell(realCol, ARow, editable);
  const bool radio = G.HasRadioButton(realCol, ARow);
  if (!radio && !G.HasCheckBox(realCol, ARow)) return false;
  if (!G.IsInCheckBox(realCol, ARow, X, Y)) return false;
  const bool hotmailColumn = ACol == 0 && Priv->FMouseActions->HotmailRowSelect();
  // A cell that may not be edited still reacts when check boxes are always active or when column 0
  // selects rows.
  if (!editable && !Priv->FControlLook->CheckAlwaysActive() && !hotmailColumn) return false;
  const bool header = ARow < G.FixedRows();
  if (header && (!Priv->FMouseActions->CheckAllCheck() || Priv->FMouseActions->HotmailRowSelect())) return false;
  G.HideInplaceEdit();
  if (G.CanFocus()) G.SetFocus();
  if (radio) {
    G.ClickRadioCell(realCol, ARow, true);
    if (G.OnRadioButtonClick) G.OnRadioButtonClick(&G, ACol, ARow, G.GetRadioButtonColumnIndex(realCol));
  } else {
    G.ClickCheckCell(realCol, ARow, true);
  }
  if (Priv->FShowModified->Enabled()) {
    G.SetRowModified(G.DisplToRealRow(ARow), true);
    G.RepaintCell(0, ARow);
  }
  if (hotmailColumn) {
    // The click on the row's box has toggled the row's selection already.
    G.SetSelection(TGridRect{G.FixedCols(), ARow, G.ColCount() - 1, ARow});
    G.InvalidateRow(ARow);
    if (G.Row() == ARow && !G.RowSelect(RowSelectIndex(ARow))) G.HideSelection();
  }
  bool state = false;
  // Read after the click, so this is the new state. The click event and the loop that copies a
  // header's state to its column both rely on that.
  G.GetCheckBoxState(realCol, G.DisplToRealRow(ARow), state);
  if (!header && !Priv->FNavigation->AlwaysEdit()) G.MoveColRow(ACol, ARow, true, true);
  // A radio button has been reported above, as Space on it reports it: as a
  // check box click it would read as an unchecked box, the box state of a
  // radio button being none.
  if (!radio) G.DoCheckBoxClick(ACol, ARow, state);
  if (Priv->FHideFocusRect) G.RepaintCell(ACol, ARow);
  if (header && Priv->FMouseActions->CheckAllCheck()) {
    // The fixed footers keep their own state: with 10 rows, 1 fixed row and 1 footer the loop
    // covers rows 1 to 8.
    for (int32_t r = G.FixedRows(); r < G.RowCount() - Priv->FFixedFooters; ++r)
      G.SetCheckBoxState(realCol, G.DisplToRealRow(r), state);
    G.InvalidateCol(ACol);
  }
  // The press is not passed to the class library here, so its two events are raised by hand. The
  // shift state is read from the keyboard because the method is not given one.
  if (G.OnMouseDown) G.OnMouseDown(&G, mbLeft, KeyboardShiftState(), X, Y);
  G.Click();
  return true;
}

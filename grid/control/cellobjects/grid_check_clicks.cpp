// Clicks on check boxes: toggling a box, following it through a node group,
// recording data box changes with the undo component, and the hit test of a
// box inside its cell.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/control_look.h"
#include "grid/options/grouping.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/canvas.h"

namespace {

bool IsToggledKind(TCellType kind) {
  return kind == ctCheckBox || kind == ctDataCheckBox || kind == ctVirtCheckBox || kind == ctRowCheckBox ||
         kind == ctTriStateCheckBox;
}

}  // namespace

bool TRevUvarorEvurSteps::ToggleClickGraphic(TCellGraphic& Graphic, int32_t ACol, int32_t ARow, String& OldText,
                                             String& NewText) {
  switch (Graphic.CellType()) {
    case ctCheckBox: Graphic.SetCellBoolean(!Graphic.CellBoolean()); return Graphic.CellBoolean();
    case ctDataCheckBox:
    case ctVirtCheckBox: {
      String checkTrue, checkFalse;
      G.DoGetCheckTrue(ACol, ARow, checkTrue);
      G.DoGetCheckFalse(ACol, ARow, checkFalse);
      const bool checked = G.Cells(ACol, ARow) != checkTrue;
      OldText = checked ? checkFalse : checkTrue;
      NewText = checked ? checkTrue : checkFalse;
      G.SetCells(ACol, ARow, NewText);
      return checked;
    }
    case ctRowCheckBox: {
      // The box shows the row's selection flag, so a click toggles that flag.
      const int32_t realRow = G.DisplToRealRow(ARow);
      const bool checked = !G.RowCheckSelected(realRow);
      G.SetRowCheckSelected(realRow, checked);
      return checked;
    }
    case ctTriStateCheckBox: {
      const bool nodeRow = G.GetCellType(0, ARow) == ctNode;
      switch (Graphic.CellCheckBoxState()) {
        case cbUnchecked: Graphic.SetCellCheckBoxState(nodeRow ? cbChecked : cbGrayed); break;
        case cbChecked: Graphic.SetCellCheckBoxState(cbUnchecked); break;
        case cbGrayed: Graphic.SetCellCheckBoxState(cbChecked); break;
      }
      return nodeRow && Graphic.CellCheckBoxState() == cbChecked;
    }
    default: return false;
  }
}

void TRevUvarorEvurSteps::PropagateGroupCheck(int32_t ACol, int32_t ARow, bool State) {
  // A group's rows are the real rows its span counts from the node row, the
  // hidden rows of a collapsed group inside it too; the rows shown below it
  // may belong to the next group.
  if (const TCellGraphic* node = G.GetCellGraphic(0, ARow); node && node->CellType() == ctNode) {
    const int32_t nodeRow = G.DisplToRealRow(ARow);
    for (int32_t e = 1; e < node->CellIndex(); ++e) G.SetCheckBoxState(ACol, nodeRow + e, State);
    return;
  }
  const int32_t parent = G.GetParentRow(ARow);
  const TCellGraphic* node = parent >= 0 ? G.GetCellGraphic(0, parent) : nullptr;
  if (!node || node->CellType() != ctNode) return;
  const int32_t nodeRow = G.DisplToRealRow(parent);
  const int32_t end = std::min(nodeRow + node->CellIndex(), G.TotalRowCount());
  bool first = false;
  G.GetCheckBoxState(ACol, nodeRow + 1, first);
  bool same = true;
  for (int32_t r = nodeRow + 2; r < end && same; ++r) {
    bool state = false;
    G.GetCheckBoxState(ACol, r, state);
    same = state == first;
  }
  G.SetCheckBoxState(ACol, nodeRow, same ? TRevUvarorEvur::BoolToCheckBoxState(first) : cbGrayed);
}

bool TRevUvarorEvur::ClickCheckCell(int32_t ACol, int32_t ARow, bool AskCanEdit) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic || !IsToggledKind(graphic->CellType())) return false;
  if (AskCanEdit && !Priv->FControlLook->CheckAlwaysActive()) {
    bool canEdit = true;
    DoCanEditCell(ACol, ARow, canEdit);
    if (!canEdit) return false;
  }
  String oldText, newText;
  const bool state = TRevUvarorEvurSteps(*this).ToggleClickGraphic(*graphic, ACol, ARow, oldText, newText);
  RepaintCell(RealToDisplCol(ACol), ARow);
  // The change's handler may remove the box.
  const TCellType kind = graphic->CellType();
  DoCheckBoxChange(ACol, ARow, state);
  if (Priv->FGrouping->AutoCheckGroup()) TRevUvarorEvurSteps(*this).PropagateGroupCheck(ACol, ARow, state);
  // Only a box that keeps its state in the cell's text changed a text.
  if (UndoRedo() && (kind == ctDataCheckBox || kind == ctVirtCheckBox))
    UndoRedo()->RegisterChange(ACol, ARow, oldText, newText);
  return true;
}

bool TRevUvarorEvur::IsInCheckBox(int32_t ACol, int32_t ARow, int32_t XPos, int32_t YPos) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return false;
  const TCellType kind = graphic->CellType();
  if (!IsToggledKind(kind) && kind != ctRadioButton) return false;
  if (!Priv->FMouseActions->PreciseCheckBoxCheck()) return true;
  const int32_t size = Priv->FControlLook->CheckSize();
  const TRect cell = CellRect(RealToDisplCol(ACol), ARow);
  int32_t top = cell.Top + 2;
  if (graphic->CellVAlign() == vaBottom) top = cell.Bottom - size - 2;
  if (graphic->CellVAlign() == vaCenter) top = cell.Top + (cell.Height() - size) / 2;
  TAlignment hAlign = taLeftJustify;
  TVAlignment vAlign = vtaTop;
  ResolveCellAlignment(ACol, ARow, hAlign, vAlign);
  int32_t left = cell.Left + 2;
  if (hAlign == taRightJustify) {
    left = cell.Right - size - 2;
    const String text = Cells(ACol, ARow);
    if (!text.empty()) {
      // In the cell's font, not in the one the canvas was last left with.
      TRevUvarorEvurSteps(*this).SelectMeasuringFont(RealToDisplCol(ACol), ACol, ARow);
      left -= Canvas()->TextWidth(text);
    }
  } else if (hAlign == taCenter) {
    left = cell.Left + (cell.Width() - size) / 2;
  }
  // A grid read right to left shows the box at the mirrored place in its cell.
  if (UseRightToLeftAlignment()) left = cell.Left + cell.Right - left - size;
  return XPos >= left && XPos < left + size && YPos >= top && YPos < top + size;
}

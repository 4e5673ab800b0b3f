// The key-up override: the incremental search ends with keys that move on,
// AlwaysEdit re-opens the editor after a move, the selection a key changed
// is reported, and Space toggles the current cell in the disjunct cell
// selection.
#include "grid/control/cells/display_base_cell.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// The four arrow codes are consecutive (left 0x25, up 0x26, right 0x27, down 0x28), so one range
// test covers them.
bool IsArrowKey(WORD Key) { return Key >= VK_LEFT && Key <= VK_DOWN; }

// Keys that end the incremental search; Home keeps it.
bool EndsIncrementalSearch(WORD Key) {
  return Key == VK_PRIOR || Key == VK_NEXT || Key == VK_END || IsArrowKey(Key) || Key == VK_INSERT || Key == VK_DELETE;
}

}  // namespace

void TRevUvarorEvur::HandleKeyUp(WORD& Key, TShiftState Shift) {
  // Key goes to the base class by reference and may come back changed; the tests below rely on
  // this copy.
  const WORD key = Key;
  if (EndsIncrementalSearch(key)) SetSearchInc(String());
  TBaseGrid::KeyUp(Key, Shift);
  const bool moved = IsArrowKey(key) || (key == VK_TAB && Options().Contains(goTabs));
  // Tab counts as a move only with goTabs. IsClickCell takes the real column, not the displayed
  // one.
  if (Priv->FNavigation->AlwaysEdit() && moved && !IsClickCell(RealCol(), Row())) ShowInplaceEdit();
  const TGridRect selection = Selection();
  // Tab counts here even without goTabs; a selection equal to FMoveSelection is not reported.
  if (!(selection == Priv->FMoveSelection) && (key == VK_TAB || IsArrowKey(key)))
    DoSelectionChanged(selection.Left, selection.Top, selection.Right, selection.Bottom);
  if (key == VK_SPACE && Priv->FMouseActions->DisjunctCellSelect() && !Options().Contains(goEditing))
    TRevUvarorEvurSteps(*this).ToggleCurrentCellSelection(Shift.Contains(ssCtrl));
}

// With Ctrl the base cell flips and the other selected cells stay; without it the old selection is
// dropped and the base cell is always selected. Fixed cells and a refusal by OnSelectCell leave
// everything as it was.
void TRevUvarorEvurSteps::ToggleCurrentCellSelection(bool Ctrl) {
  const TPoint base = DisplayBaseCell(G, G.Col(), G.Row());
  if (base.x < G.FixedCols() || base.y < G.FixedRows() || G.IsFixed(base.x, base.y)) return;
  bool canSelect = true;
  if (G.OnSelectCell) G.OnSelectCell(&G, base.x, base.y, canSelect);
  if (!canSelect) return;
  if (Ctrl) {
    G.SetSelectedCells(base.x, base.y, !G.SelectedCells(base.x, base.y));
  } else {
    // Runs before Clear, which empties the list that names the cells to repaint.
    for (int32_t i = 0; i < G.SelectedCellsCount(); ++i) {
      const TPoint cell = G.SelectedCell(i);
      G.RepaintCell(cell.x, cell.y);
    }
    Priv->FSelectedCells->Clear();
    G.SetSelectedCells(base.x, base.y, true);
  }
  const TGridRect selection = G.Selection();
  if (selection.Right > selection.Left || selection.Bottom > selection.Top) {
    // The base cell is skipped so that its new state survives: Ctrl+Space on a selected base cell
    // inside a 2 by 3 range leaves it off and the other five on.
    for (int32_t c = selection.Left; c <= selection.Right; ++c)
      for (int32_t r = selection.Top; r <= selection.Bottom; ++r)
        if (c != base.x || r != base.y) G.SetSelectedCells(c, r, true);
    for (int32_t i = 0; i < G.SelectedCellsCount(); ++i) {
      const TPoint cell = G.SelectedCell(i);
      G.RepaintCell(cell.x, cell.y);
    }
  }
  G.RepaintCell(G.Col(), G.Row());
}

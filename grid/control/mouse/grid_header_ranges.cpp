// What a held button does while the pointer moves over the headers and
// cells: a header press's row or column range follows the pointer, a press
// on a selected cell becomes an OLE drag once the pointer has left a 3-pixel
// square around the press; and the select mode that the next press acts on.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// How far the pointer must move from the press (in x or y) to start a drag.
constexpr int32_t kDragThreshold = 3;
// The strip at the grid's bottom that scrolls a row range down.
constexpr int32_t kRangeScrollMargin = 4;

}  // namespace

bool TRevUvarorEvurSteps::ExtendHeaderRange(int32_t ACol, int32_t ARow, int32_t Y) {
  const int32_t anchor = Priv->FGesture.RangeAnchor;
  if (anchor < 0) return false;
  const TGridRect old = G.Selection();
  if (Priv->FMouseActions->RowSelect() && Priv->FMouseSelectMode == msRow) {
    if (ACol >= 0 && ARow >= G.FixedRows() && ARow < G.RowCount() - Priv->FFixedFooters) {
      const int32_t top = std::max(std::min(anchor, ARow), G.FixedRows());
      const TGridRect range{G.FixedCols(), top, G.ColCount() - Priv->FFixedRightCols - 1, std::max(anchor, ARow)};
      if (range != old) {
        G.SetSelection(range);
        if (Priv->FSelectionRectangle) {
          const int32_t right = std::min(G.LeftCol() + G.VisibleColCount(), G.ColCount() - 1);
          G.InvalidateGridRect(
              TGridRect{G.LeftCol(), std::min(old.Top, range.Top), right, std::max(old.Bottom, range.Bottom)});
        }
      }
    }
    if (Y > G.Height() - kRangeScrollMargin && G.TopRow() + G.VisibleRowCount() < G.RowCount()) {
      G.SetTopRow(G.TopRow() + 1);
    } else if (G.FixedRows() > 0 && G.RowCount() > 0 && Y < G.RowHeights(0) && G.TopRow() > G.FixedRows()) {
      G.SetTopRow(G.TopRow() - 1);
      return true;
    }
    return false;
  }
  if (Priv->FMouseActions->ColSelect() && Priv->FMouseSelectMode == msColumn && ACol >= 0 && ARow >= 0) {
    const int32_t left = std::max(std::min(anchor, ACol), G.FixedCols());
    const TGridRect range{left, G.FixedRows(), std::max(anchor, ACol), G.RowCount() - Priv->FFixedFooters - 1};
    if (range != old) {
      G.SetSelection(range);
      if (Priv->FSelectionRectangle) {
        const int32_t bottom = std::min(G.TopRow() + G.VisibleRowCount(), G.RowCount() - 1);
        G.InvalidateGridRect(
            TGridRect{std::min(old.Left, range.Left), G.TopRow(), std::max(old.Right, range.Right), bottom});
      }
    }
  }
  return false;
}

bool TRevUvarorEvurSteps::StartDragFromMove(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  if (!Priv->FGesture.SelectionClick || ACol < 0 || ARow < 0) return false;
  const TPoint down = Priv->FGesture.DownPoint;
  const bool moved = std::abs(X - down.x) > kDragThreshold || std::abs(Y - down.y) > kDragThreshold;
  if (!moved || (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0) return false;
  if (!Priv->FDragDropSettings->OleDropSource() || G.FGridState == gsColSizing || OnSelectionGrip(X, Y)) return false;
  Priv->FGesture.SelectionClick = false;
  int32_t pressCol = -1, pressRow = -1;
  G.MouseToCell(down.x, down.y, pressCol, pressRow);
  bool allow = !(Priv->FDragDropSettings->OleColumnsOnly() && pressRow >= G.FixedRows());
  if (allow && G.OnOleDrag) G.OnOleDrag(&G, pressRow, pressCol, G.SelectedText(), allow);
  if (!allow) {
    // The gesture goes on as a range selection.
    if (G.FGridState == gsNormal) G.FGridState = gsSelecting;
    return false;
  }
  G.OleDragStart(pressCol, pressRow, down);
  return true;
}

bool TRevUvarorEvurSteps::UpdateSelectMode(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, bool ScrolledUp) {
  Priv->FMouseSelectMode = OnSelectionGrip(X, Y) ? msResize : msNormal;
  if (ACol < 0 || ARow < 0) return false;
  const bool fixedCol = ACol < G.FixedCols(), fixedRow = ARow < G.FixedRows();
  // Only normal columns and rows are selected by their headers: not the
  // fixed right columns, not the footer rows.
  const bool normalCol = !fixedCol && ACol < G.ColCount() - Priv->FFixedRightCols;
  const bool normalRow = !fixedRow && ARow < G.RowCount() - Priv->FFixedFooters;
  if (fixedCol && fixedRow && Priv->FMouseActions->AllSelect()) {
    Priv->FMouseSelectMode = msAll;
    return true;
  }
  if (fixedRow && normalCol && Priv->FMouseActions->ColSelect() && !G.IsNearSizingBorder(X, Y)) {
    Priv->FMouseSelectMode = msColumn;
    return true;
  }
  const bool footerShown = Priv->FFloatingFooter->Visible() && Priv->FFloatingFooter->FooterStyle() == fsFixedLastRow;
  const int32_t lastRow = G.RowCount() - (footerShown ? 2 : 1);
  if (fixedCol && ARow <= lastRow && (normalRow || ScrolledUp) && Priv->FMouseActions->RowSelect() &&
      !G.IsNearSizingBorder(X, Y) && !G.IsOnNodeGlyph(ARow, X)) {
    Priv->FMouseSelectMode = msRow;
    return true;
  }
  return false;
}

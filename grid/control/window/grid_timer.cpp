// The grid timer's tick: the incremental search text expiring, hovering and
// blinking.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/navigation.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/window.h"

namespace {

// The text is upper-cased first, so the tag counts in either case, and only its opening part is
// looked for: "<blink>" and "<Bli" both match.
bool HoldsBlinkTag(const String& text) { return UpperCase(text).find(u"<BLI") != String::npos; }

}  // namespace

// Succeeds at most once between two ticks: a turn is free while the count is even, and taking it
// makes the count odd. At 4 the call answers true and leaves 5; asked again it answers false until
// the next tick makes it 6.
bool TRevUvarorEvur::TakeColumnScrollTurn() {
  if (Priv->FTimerTicks % 2 != 0) return false;
  ++Priv->FTimerTicks;
  return true;
}

void TRevUvarorEvur::HandleWmTimer(TMessage& Message) {
  if (Message.WParam != GridTimerID) {
    TBaseGrid::Dispatch(Message);
    return;
  }
  ++Priv->FTimerTicks;
  // The old value is compared, so counting from 0 the fourth tick clears the text. The counter
  // stands still while the option is off.
  if (Priv->FNavigation->AutoGotoIncremental() && Priv->FSearchTics++ == 3) {
    Priv->FSearchInc.clear();
    Priv->FSearchTics = 0;
  }
  if (Priv->FHovering && !ComponentState().Contains(csDesigning)) {
    const TPoint screen = GetCursorPosition();
    const TPoint client = ScreenToClient(screen);
    // A window lying over the grid at the mouse, a child of the grid included, keeps the current
    // cell where it is.
    if (WindowFromPoint(screen) == Handle() && PtInRect(ClientRect(), client)) {
      const TGridCoord cell = MouseCoord(client.x, client.y);
      if (cell.X >= FixedCols() && cell.X < ColCount() && cell.Y >= FixedRows() && cell.Y < RowCount()) {
        SetFocus();
        SetRow(cell.Y);
        SetCol(cell.X);
      }
    }
  }
  if (!Priv->FEnableBlink) return;
  Priv->FGridBlink = !Priv->FGridBlink;
  // One row past the fully visible ones, for a row cut off at the bottom edge: from top row 5 with
  // 10 visible, row 15 is included.
  const int32_t lastRow = std::min(RowCount() - 1, TopRow() + VisibleRowCount());
  const int32_t lastCol = std::min(ColCount() - 1, LeftCol() + VisibleColCount());
  auto repaintBlinking = [this](int32_t fromCol, int32_t toCol, int32_t fromRow, int32_t toRow) {
    for (int32_t r = fromRow; r <= toRow; ++r)
      for (int32_t c = fromCol; c <= toCol; ++c)
        if (HoldsBlinkTag(Cells(RealColIndex(c), r))) RepaintCell(c, r);
  };
  repaintBlinking(LeftCol(), lastCol, TopRow(), lastRow);
  repaintBlinking(LeftCol(), lastCol, 0, FixedRows() - 1);
  repaintBlinking(0, FixedCols() - 1, TopRow(), lastRow);
}

// The mouse pointer over the grid: the selection cursors of the program's
// resources while a press would select columns, rows or everything, the
// cell-selector cursor, the cursor a cell asks for, and the split cursors
// over fixed borders that size.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/input.h"

namespace {

// The program's cursor resources.
constexpr intptr_t kSelectRowCursor = 8010;
constexpr intptr_t kSelectColumnCursor = 8011;
constexpr intptr_t kSelectAllCursor = 8012;
constexpr intptr_t kCellSelectorCursor = 8014;

// The resource a selection mode shows; 0 keeps the current cursor.
intptr_t SelectionCursor(TMouseSelectMode Mode) {
  switch (Mode) {
    case msColumn: return kSelectColumnCursor;
    case msRow: return kSelectRowCursor;
    case msAll:
    case msResize: return kSelectAllCursor;
    default: return 0;
  }
}

}  // namespace

void TRevUvarorEvur::HandleWmSetCursor(TMessage& Message) {
  const bool sizing = GridState() == gsColSizing || GridState() == gsRowSizing;
  if ((Priv->FMouseSelectMode != msNormal || Priv->FCellSelectorMode) && !sizing) {
    const intptr_t resource = Priv->FCellSelectorMode ? kCellSelectorCursor : SelectionCursor(Priv->FMouseSelectMode);
    if (resource != 0) ::SetCursor(LoadCursor(nullptr, resource));
    Message.Result = 1;
    return;
  }
  TBaseGrid::Dispatch(Message);
  const TPoint mouse = ScreenToClient(GetCursorPosition());
  const TGridCoord cell = MouseCoord(mouse.x, mouse.y);
  if (cell.X >= 0 && cell.Y >= 0) DoGetCellCursor(cell.X, cell.Y, mouse.x, mouse.y);
  // A fixed column's (row's) border that is or can be sized shows the split cursor.
  const TMouseHover& hover = MouseHover();
  const TMouseGesture& gesture = MouseGesture();
  if (hover.FixedColSizingArmed || gesture.FixedSizingCol >= 0)
    ::SetCursor(Screen()->Cursors(crHSplit));
  else if (hover.FixedRowSizingArmed || gesture.FixedSizingRow >= 0)
    ::SetCursor(Screen()->Cursors(crVSplit));
}

void TRevUvarorEvur::HandleCursorChanged(TMessage& Message) {
  TBaseGrid::Dispatch(Message);
  if (!Invokedchange) Priv->FMouseSelectMode = msNormal;
  Invokedchange = false;
}

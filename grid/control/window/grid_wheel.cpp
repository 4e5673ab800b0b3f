// The mouse wheel: the grid's own step per wheel message (the parent asked
// first, Ctrl zooming, rows moved or scrolled by WheelIncrement or the
// system's lines), the class library's per-notch steps, and zooming.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "platform/rtl/math.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"

// Takes one wheel message through the parent, then zooming, then scrolling the view or moving the
// current row. A step that zoomed or moved the row sets FWheelStepTaken, by which WheelBaseStep
// knows not to move the rows again for the same message. The selection is noted first, so that its
// change is told once at the end.
bool TRevUvarorEvurSteps::GridWheelStep(TMessage& Message) {
  const TWMMouseWheel wheel(Message);
  const bool towardUser = wheel.WheelDelta() < 0;
  const TGridRect before = G.Selection();
  if (TWinControl* parent = G.Parent()) {
    const LRESULT taken = parent->Perform(
        CM_MOUSEWHEEL, TCMMouseWheel::Pack(KeysToShiftState(wheel.Keys()), wheel.WheelDelta()), Message.LParam);
    // The parent has the wheel: the grid moves neither by its own step nor
    // by the class library's.
    if (taken != 0) {
      Message.Result = taken;
      return false;
    }
  }
  if ((wheel.Keys() & MK_CONTROL) && Priv->FIntelliZoom) {
    // Turning towards the user passes a positive number of pixels and so enlarges the cells;
    // turning away shrinks them.
    G.Zoom(towardUser ? Priv->FWheelScrollLines : -Priv->FWheelScrollLines);
    G.AutoSizeCells(true, 4, 4);
    Priv->FWheelStepTaken = true;
    return true;
  }
  if (!Priv->FEnableWheel) return true;
  if (Priv->FFixedRowAlways && G.RowCount() == 1) return false;

  const TWheelAction action = Priv->FMouseActions->WheelAction();
  // An increment of 0 or less leaves the step to FWheelScrollLines.
  int32_t lines =
      Priv->FMouseActions->WheelIncrement() >= 1 ? Priv->FMouseActions->WheelIncrement() : Priv->FWheelScrollLines;
  // Scrolling leaves the target at the current row, so the delta told below is 0 unless the limits
  // on the target move it.
  int32_t target = G.Row();
  if (action == waScroll) {
    if (towardUser) {
      if (G.TopRow() < G.RowCount() - G.VisibleRowCount() && G.TopRow() + lines >= G.FixedRows())
        G.SetTopRow(G.TopRow() + lines);
    } else {
      // A step that would pass the first scrollable row is cut to end on it: with one fixed row,
      // top row 3 and 5 lines, lines becomes 2 and the top row 1.
      if (G.TopRow() - lines < G.FixedRows()) lines = G.TopRow() - G.FixedRows();
      if (G.TopRow() > G.FixedRows() && G.TopRow() - lines >= G.FixedRows()) G.SetTopRow(G.TopRow() - lines);
    }
  } else {
    target = towardUser ? G.Row() + lines : G.Row() - lines;
  }
  // Never into the footer rows.
  target = std::max(G.FixedRows(), std::min(target, G.RowCount() - Priv->FFixedFooters - 1));
  if (G.Col() > G.ColCount() - 1 && G.Row() > G.RowCount() - 1) G.FocusCell(G.ColCount() - 1, G.RowCount() - 1, true);
  if (G.Col() < G.FixedCols()) G.SetCol(G.FixedCols());
  if (G.Col() > G.ColCount() - 1) G.SetCol(G.ColCount() - 1);
  const int32_t leftCol = G.LeftCol();
  int32_t delta = 0;
  if (target >= 0 && target < G.RowCount()) {
    // Only raises the count, without the redraw message BeginUpdate sends; HandleWmPaint drops
    // paint requests until ResetUpdate puts the count at 0.
    G.StartUpdate();
    // The current row moves away from the rows picked one by one.
    if (Priv->FMouseActions->DisjunctRowSelect() && action == waMoveSelection) G.ClearRowSelect();
    // Measured before the move, so WheelScrolled is told the distance asked for even when the move
    // is refused: 3 for row 10 to 13, -3 for row 10 to 7.
    delta = target - G.Row();
    if (action == waMoveSelection) {
      G.SetRow(target);
      // A refused move goes half the way.
      if (G.Row() != target) {
        // Halves round to the even neighbour: from row 10 to a refused 13 the way is 1.5, so row
        // 12 is tried; to a refused 11 it is 0.5, and row 10 stays.
        G.SetRow(G.Row() + static_cast<int32_t>(Round(static_cast<long double>(target - G.Row()) / 2)));
        if (G.TopRow() > G.FixedRows()) G.SetTopRow(G.TopRow() - 1);
      }
      Priv->FWheelStepTaken = true;
    }
    // With whole rows selected, setting the row can shift the view sideways; the column noted
    // before the move is put back while painting is still held.
    if (G.Options().Contains(goRowSelect) && Priv->FNavigation->KeepHorizScroll()) G.SetLeftCol(leftCol);
    G.ResetUpdate();
  }
  // Handled unless WheelScrolled clears it; then the result is left alone and the wheel events
  // below are not raised.
  bool handled = true;
  G.WheelScrolled(delta, handled);
  if ((Priv->FMouseActions->WheelIncrement() != 0 || Priv->FMouseActions->DisjunctRowSelect()) && handled) {
    Message.Result = 1;
    if (Priv->FMouseActions->DisjunctRowSelect()) {
      bool eventHandled = false;
      const TMouseWheelUpDownEvent& event = towardUser ? G.OnMouseWheelDown : G.OnMouseWheelUp;
      if (event) event(&G, KeyboardShiftState(), wheel.Pos(), eventHandled);
    }
  }
  const TGridRect after = G.Selection();
  if (!(after == before)) G.DoSelectionChanged(after.Left, after.Top, after.Right, after.Bottom);
  // Only with the last page in view can the search bar cover the last row.
  if (Priv->FSearchFooter->Visible() && G.TopRow() == G.RowCount() - G.VisibleRowCount()) G.KeepSearchBarClear();
  return true;
}

bool TRevUvarorEvur::HandleWheelDown(TShiftState Shift, TPoint MousePos) {
  return TRevUvarorEvurSteps(*this).WheelBaseStep(true, Shift, MousePos);
}

bool TRevUvarorEvur::HandleWheelUp(TShiftState Shift, TPoint MousePos) {
  return TRevUvarorEvurSteps(*this).WheelBaseStep(false, Shift, MousePos);
}

// Either tells the application's event and moves nothing, or lets the class library take its step.
// In the first case the notch counts as handled if the event says so or the grid's own step
// already moved.
bool TRevUvarorEvurSteps::WheelBaseStep(bool Down, TShiftState Shift, TPoint MousePos) {
  const TMouseWheelUpDownEvent& event = Down ? G.OnMouseWheelDown : G.OnMouseWheelUp;
  // The grid's own step has already moved the rows for this wheel message:
  // the notch is told but moves nothing more.
  if (Priv->FMouseActions->WheelAction() == waScroll || !Priv->FEnableWheel || Priv->FWheelStepTaken) {
    bool handled = false;
    if (event) event(&G, Shift, MousePos, handled);
    return handled || Priv->FWheelStepTaken;
  }
  const bool directEdit = Priv->FMouseActions->DirectEdit();
  // Direct editing stays off while the class library moves the row and is put back at the end; a
  // return added in between would leave it off.
  Priv->FMouseActions->SetDirectEdit(false);
  bool result = true;
  if (G.Options().Contains(goRowSelect) && Priv->FNavigation->KeepHorizScroll()) {
    G.StartUpdate();
    const int32_t leftCol = G.LeftCol();
    result = Down ? G.TBaseGrid::DoMouseWheelDown(Shift, MousePos) : G.TBaseGrid::DoMouseWheelUp(Shift, MousePos);
    G.SetLeftCol(leftCol);
    G.ResetUpdate();
  } else {
    // Read before the step, since moving the row can end the edit; the focus then returns to the
    // grid if it can take it.
    const bool editMode = Priv->FEditMode;
    if (Down)
      result = G.TBaseGrid::DoMouseWheelDown(Shift, MousePos);
    else if (G.Row() < G.RowCount() && G.Col() < G.ColCount())
      result = G.TBaseGrid::DoMouseWheelUp(Shift, MousePos);
    if (editMode && G.CanFocus()) G.SetFocus();
  }
  Priv->FMouseActions->SetDirectEdit(directEdit);
  return result;
}

// The sum of all steps stays within -10 to 10, and a step that would pass a limit is refused
// whole, not shortened: at 9, a step of 3 changes nothing.
void TRevUvarorEvur::Zoom(int32_t x) {
  const int32_t zoom = Priv->FZoomFactor + x;
  if (zoom > 10 || zoom < -10) return;
  const bool scrollLock = Priv->FScrollLock;
  // Held while the sizes change one by one; the former value is put back, not false, so a caller's
  // own lock survives.
  Priv->FScrollLock = true;
  Priv->FZoomFactor = zoom;
  // Hidden columns, of width 0, stay hidden, and one that would shrink to nothing keeps its width:
  // at 2 pixels a step of -3 leaves it at 2. Rows follow the same rule.
  for (int32_t c = 0; c < ColCount(); ++c)
    if (ColWidths(c) > 0 && ColWidths(c) + x > 0) SetColWidths(c, ColWidths(c) + x);
  for (int32_t r = 0; r < RowCount(); ++r)
    if (RowHeights(r) > 0 && RowHeights(r) + x > 0) SetRowHeights(r, RowHeights(r) + x);
  Priv->FScrollLock = scrollLock;
  // The new sizes change how many cells fit, so the proportional thumbs are measured after both
  // loops.
  if (Priv->FScrollProportional) {
    UpdateVertProportional();
    UpdateHorzProportional();
  }
}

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

bool TRevUvarorEvur::GridWheelStep(TMessage& Message) {
  const TWMMouseWheel wheel(Message);
  const bool towardUser = wheel.WheelDelta() < 0;
  const TGridRect before = Selection();
  if (TWinControl* parent = Parent()) {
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
    Zoom(towardUser ? Priv->FWheelScrollLines : -Priv->FWheelScrollLines);
    AutoSizeCells(true, 4, 4);
    Priv->FWheelStepTaken = true;
    return true;
  }
  if (!Priv->FEnableWheel) return true;
  if (Priv->FFixedRowAlways && RowCount() == 1) return false;

  const TWheelAction action = Priv->FMouseActions->WheelAction();
  int32_t lines =
      Priv->FMouseActions->WheelIncrement() >= 1 ? Priv->FMouseActions->WheelIncrement() : Priv->FWheelScrollLines;
  int32_t target = Row();
  if (action == waScroll) {
    if (towardUser) {
      if (TopRow() < RowCount() - VisibleRowCount() && TopRow() + lines >= FixedRows()) SetTopRow(TopRow() + lines);
    } else {
      if (TopRow() - lines < FixedRows()) lines = TopRow() - FixedRows();
      if (TopRow() > FixedRows() && TopRow() - lines >= FixedRows()) SetTopRow(TopRow() - lines);
    }
  } else {
    target = towardUser ? Row() + lines : Row() - lines;
  }
  // Never into the footer rows.
  target = std::max(FixedRows(), std::min(target, RowCount() - Priv->FFixedFooters - 1));
  if (Col() > ColCount() - 1 && Row() > RowCount() - 1) FocusCell(ColCount() - 1, RowCount() - 1, true);
  if (Col() < FixedCols()) SetCol(FixedCols());
  if (Col() > ColCount() - 1) SetCol(ColCount() - 1);
  const int32_t leftCol = LeftCol();
  int32_t delta = 0;
  if (target >= 0 && target < RowCount()) {
    StartUpdate();
    delta = target - Row();
    if (action == waMoveSelection) {
      SetRow(target);
      // A refused move goes half the way.
      if (Row() != target) {
        SetRow(Row() + static_cast<int32_t>(Round(static_cast<long double>(target - Row()) / 2)));
        if (TopRow() > FixedRows()) SetTopRow(TopRow() - 1);
      }
      Priv->FWheelStepTaken = true;
    }
    if (Options().Contains(goRowSelect) && Priv->FNavigation->KeepHorizScroll()) SetLeftCol(leftCol);
    ResetUpdate();
  }
  bool handled = true;
  WheelScrolled(delta, handled);
  if ((Priv->FMouseActions->WheelIncrement() != 0 || Priv->FMouseActions->DisjunctRowSelect()) && handled) {
    Message.Result = 1;
    if (Priv->FMouseActions->DisjunctRowSelect()) {
      bool eventHandled = false;
      const TMouseWheelUpDownEvent& event = towardUser ? OnMouseWheelDown : OnMouseWheelUp;
      if (event) event(this, KeyboardShiftState(), wheel.Pos(), eventHandled);
    }
  }
  const TGridRect after = Selection();
  if (!(after == before)) DoSelectionChanged(after.Left, after.Top, after.Right, after.Bottom);
  if (Priv->FSearchFooter->Visible() && TopRow() == RowCount() - VisibleRowCount()) KeepSearchBarClear();
  return true;
}

bool TRevUvarorEvur::HandleWheelDown(TShiftState Shift, TPoint MousePos) {
  return WheelBaseStep(true, Shift, MousePos);
}

bool TRevUvarorEvur::HandleWheelUp(TShiftState Shift, TPoint MousePos) { return WheelBaseStep(false, Shift, MousePos); }

bool TRevUvarorEvur::WheelBaseStep(bool Down, TShiftState Shift, TPoint MousePos) {
  const TMouseWheelUpDownEvent& event = Down ? OnMouseWheelDown : OnMouseWheelUp;
  // The grid's own step has already moved the rows for this wheel message:
  // the notch is told but moves nothing more.
  if (Priv->FMouseActions->WheelAction() == waScroll || !Priv->FEnableWheel || Priv->FWheelStepTaken) {
    bool handled = false;
    if (event) event(this, Shift, MousePos, handled);
    return handled || Priv->FWheelStepTaken;
  }
  const bool directEdit = Priv->FMouseActions->DirectEdit();
  Priv->FMouseActions->SetDirectEdit(false);
  bool result = true;
  if (Options().Contains(goRowSelect) && Priv->FNavigation->KeepHorizScroll()) {
    StartUpdate();
    const int32_t leftCol = LeftCol();
    result = Down ? TBaseGrid::DoMouseWheelDown(Shift, MousePos) : TBaseGrid::DoMouseWheelUp(Shift, MousePos);
    SetLeftCol(leftCol);
    ResetUpdate();
  } else {
    const bool editMode = Priv->FEditMode;
    if (Down)
      result = TBaseGrid::DoMouseWheelDown(Shift, MousePos);
    else if (Row() < RowCount() && Col() < ColCount())
      result = TBaseGrid::DoMouseWheelUp(Shift, MousePos);
    if (editMode && CanFocus()) SetFocus();
  }
  Priv->FMouseActions->SetDirectEdit(directEdit);
  return result;
}

void TRevUvarorEvur::Zoom(int32_t x) {
  const int32_t zoom = Priv->FZoomFactor + x;
  if (zoom > 10 || zoom < -10) return;
  const bool scrollLock = Priv->FScrollLock;
  Priv->FScrollLock = true;
  Priv->FZoomFactor = zoom;
  for (int32_t c = 0; c < ColCount(); ++c)
    if (ColWidths(c) > 0 && ColWidths(c) + x > 0) SetColWidths(c, ColWidths(c) + x);
  for (int32_t r = 0; r < RowCount(); ++r)
    if (RowHeights(r) > 0 && RowHeights(r) + x > 0) SetRowHeights(r, RowHeights(r) + x);
  Priv->FScrollLock = scrollLock;
  if (Priv->FScrollProportional) {
    UpdateVertProportional();
    UpdateHorzProportional();
  }
}

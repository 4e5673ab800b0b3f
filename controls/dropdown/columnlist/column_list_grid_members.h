/*
 * Brings the drop-down's columns and look into the grid and sorts input into choices and mere
 * moves. LoadColumns has to return true before LoadLook runs, because LoadLook reads the widths
 * from FColumns and needs a drop-down to be set. The input handlers share FConfirmSelection:
 * key-downs and mouse presses set it, wheel turns clear it, and the last input decides.
 */
#pragma once
// TColumnListGrid: settings, the look taken from the drop-down, and input.
#include "controls/dropdown/columnlist/column_list_grid.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"

namespace dropdown {

template <class TGridBase, class TColumns, class TDropDown>
TColumnListGrid<TGridBase, TColumns, TDropDown>::TColumnListGrid(TComponent* AOwner)
    : TGridBase(AOwner), FColumns(std::make_unique<TColumns>(this)), FHeaderFont(std::make_unique<TFont>()) {}

template <class TGridBase, class TColumns, class TDropDown>
TColumnListGrid<TGridBase, TColumns, TDropDown>::~TColumnListGrid() {
  // Going through the setter withdraws the free notification from the image list.
  SetImages(nullptr);
}

template <class TGridBase, class TColumns, class TDropDown>
void TColumnListGrid<TGridBase, TColumns, TDropDown>::SetGridLineWidth(int32_t value) {
  FGridLineWidth = value;
  // The call names the base class because a plain SetGridLineWidth would call this method again
  // without end.
  TGridBase::SetGridLineWidth(0);
  this->Invalidate();
}

template <class TGridBase, class TColumns, class TDropDown>
void TColumnListGrid<TGridBase, TColumns, TDropDown>::SetImages(TCustomImageList* value) {
  // Setting the same list again changes nothing. Otherwise the old list's notification is
  // withdrawn before the new one's is requested, and null just detaches.
  if (value == FImages) return;
  if (FImages) this->RemoveFreeNotification(FImages);
  FImages = value;
  if (FImages) this->FreeNotification(FImages);
}

template <class TGridBase, class TColumns, class TDropDown>
void TColumnListGrid<TGridBase, TColumns, TDropDown>::Notification(TComponent* AComponent, TOperation Operation) {
  TGridBase::Notification(AComponent, Operation);
  // The image list is being destroyed, so the pointer is simply dropped; calling SetImages here
  // would touch the dying list once more.
  if (Operation == opRemove && AComponent == FImages) FImages = nullptr;
}

// Taken from the drop-down.

template <class TGridBase, class TColumns, class TDropDown>
bool TColumnListGrid<TGridBase, TColumns, TDropDown>::LoadColumns() {
  if (!FDazDropDown) return false;
  // The grid holds a collection of its own, so a width changed later in the drop-down's columns
  // has to be set here too, as AutoSizeColumn does.
  FColumns->Assign(FDazDropDown->Columns());
  return true;
}

template <class TGridBase, class TColumns, class TDropDown>
void TColumnListGrid<TGridBase, TColumns, TDropDown>::LoadLook() {
  for (int32_t i = 0; i < FColumns->Count(); ++i) this->SetColWidths(i, FColumns->Items(i)->Width());
  FLineColor = FDazDropDown->LineColor();
  FFixedLineColor = FDazDropDown->FixedLineColor();
  FHeaderColor = FDazDropDown->HeaderColor();
  FHeaderColorTo = FDazDropDown->HeaderColorTo();
  FHeaderHeight = FDazDropDown->HeaderHeight();
  FHeaderFont->Assign(FDazDropDown->HeaderFont());
  SetImages(FDazDropDown->Images());
  this->SetDefaultRowHeight(FDazDropDown->DropDownRowHeight());
  // Row 0 is the header. Its height is set last, so that the default height set just before cannot
  // replace it.
  this->SetRowHeights(0, FHeaderHeight);
}

template <class TGridBase, class TColumns, class TDropDown>
void TColumnListGrid<TGridBase, TColumns, TDropDown>::FollowOption(TGridOptions& options, TGridOption option, bool on) {
  if (on)
    options.Include(option);
  else
    options.Exclude(option);
}

// Input.

template <class TGridBase, class TColumns, class TDropDown>
void TColumnListGrid<TGridBase, TColumns, TDropDown>::DoSelect() {
  if (OnSelect) OnSelect(this);
}

template <class TGridBase, class TColumns, class TDropDown>
bool TColumnListGrid<TGridBase, TColumns, TDropDown>::KeyDownToDropDown(WORD Key, TShiftState Shift) {
  // Set before the test for Alt, so Alt+Up and Alt+Down mark the current row as chosen too, before
  // the edit gets the key.
  FConfirmSelection = true;
  if (!Shift.Contains(ssAlt) || (Key != VK_UP && Key != VK_DOWN)) return false;
  // Alt+Up and Alt+Down toggle the popup: the edit decides.
  if (FDazDropDown && FDazDropDown->HandleAllocated()) SendMessage(FDazDropDown->Handle(), WM_KEYDOWN, Key, 0);
  // The key counts as handled even when there is no drop-down window to send it to.
  return true;
}

template <class TGridBase, class TColumns, class TDropDown>
void TColumnListGrid<TGridBase, TColumns, TDropDown>::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X,
                                                                int32_t Y) {
  // Set before the base call, so that code the base runs for this press already sees the row as
  // chosen.
  FConfirmSelection = true;
  TGridBase::MouseDown(Button, Shift, X, Y);
}

template <class TGridBase, class TColumns, class TDropDown>
bool TColumnListGrid<TGridBase, TColumns, TDropDown>::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  FConfirmSelection = false;
  // Holds true for the whole base call, in which the row moves, and goes back to the old value on
  // return. Selection code running inside that call can tell a wheel turn by it.
  TScopedValue<bool> wheeling(FMouseWheelSelection, true);
  return TGridBase::DoMouseWheelDown(Shift, MousePos);
}

template <class TGridBase, class TColumns, class TDropDown>
bool TColumnListGrid<TGridBase, TColumns, TDropDown>::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  // Has to match DoMouseWheelDown; if only one direction cleared the flag, turning the other way
  // would leave a row marked as chosen.
  FConfirmSelection = false;
  TScopedValue<bool> wheeling(FMouseWheelSelection, true);
  return TGridBase::DoMouseWheelUp(Shift, MousePos);
}

template <class TGridBase, class TColumns, class TDropDown>
bool TColumnListGrid<TGridBase, TColumns, TDropDown>::HandleListMessage(TMessage& Message) {
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_TAB) return true;
  if (Message.Msg != WM_GETDLGCODE) return false;
  // Asks Windows to pass arrow keys and Tab to the list instead of using them to move the focus in
  // a dialog.
  Message.Result = DLGC_WANTARROWS | DLGC_WANTTAB;
  return true;
}

}  // namespace dropdown

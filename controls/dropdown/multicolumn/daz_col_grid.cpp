// The list's construction, settings and input.
#include "controls/dropdown/multicolumn/daz_col_grid.h"

#include <algorithm>

#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"

namespace multicolumn {

TDazColGrid::TDazColGrid(TComponent* AOwner)
    : TStringGrid(AOwner), FColumns(std::make_unique<TDropDownColumns>(this)), FHeaderFont(std::make_unique<TFont>()) {
  SetFixedRows(1);
  SetFixedCols(0);
  SetDefaultDrawing(false);
  SetCtl3D(false);
  SetBorderStyle(bsNone);
  TStringGrid::SetGridLineWidth(0);
  SetOptions(TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect});
}

TDazColGrid::~TDazColGrid() { SetImages(nullptr); }

void TDazColGrid::SetGridLineWidth(int32_t value) {
  FGridLineWidth = value;
  TStringGrid::SetGridLineWidth(0);
  Invalidate();
}

void TDazColGrid::SetImages(TCustomImageList* value) {
  if (value == FImages) return;
  if (FImages) RemoveFreeNotification(FImages);
  FImages = value;
  if (FImages) FreeNotification(FImages);
}

void TDazColGrid::Notification(TComponent* AComponent, TOperation Operation) {
  TStringGrid::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) FImages = nullptr;
}

void TDazColGrid::LoadFromDropDown() {
  if (!FDazDropDown) return;
  FColumns->Assign(FDazDropDown->Columns());
  SetColCount(std::max(FColumns->Count(), 1));
  const int32_t rows = FDazDropDown->Items()->Count() + 1;
  // Without items the header is the only row, and a grid's only row cannot be fixed.
  if (rows <= FixedRows()) SetFixedRows(0);
  SetRowCount(rows);
  if (rows > 1) {
    SetFixedRows(1);
    SetRow(1);
    SetRowCount(rows);
  }
  for (int32_t i = 0; i < FColumns->Count(); ++i) SetColWidths(i, FColumns->Items(i)->Width());
  FLineColor = FDazDropDown->LineColor();
  FFixedLineColor = FDazDropDown->FixedLineColor();
  FHeaderColor = FDazDropDown->HeaderColor();
  FHeaderColorTo = FDazDropDown->HeaderColorTo();
  FHeaderHeight = FDazDropDown->HeaderHeight();
  FHeaderFont->Assign(FDazDropDown->HeaderFont());
  SetImages(FDazDropDown->Images());
  SetDefaultRowHeight(FDazDropDown->DropDownRowHeight());
  SetRowHeights(0, FHeaderHeight);
  TGridOptions options = Options();
  if (FDazDropDown->ColumnSizing())
    options.Include(goColSizing);
  else
    options.Exclude(goColSizing);
  SetOptions(options);
  // A choice counts from this drop-down's keys and clicks only.
  FConfirmSelection = false;
  for (int32_t i = 0; i < FColumns->Count(); ++i) FDazDropDown->AutoSizeColumn(i);
  FDazDropDown->WordWrapRowHeights();
}

void TDazColGrid::DoSelect() {
  if (OnSelect) OnSelect(this);
}

void TDazColGrid::KeyDown(WORD& Key, TShiftState Shift) {
  FConfirmSelection = true;
  if (Shift.Contains(ssAlt) && (Key == VK_UP || Key == VK_DOWN)) {
    // Alt+Up and Alt+Down toggle the popup: the edit decides.
    if (FDazDropDown && FDazDropDown->HandleAllocated()) SendMessage(FDazDropDown->Handle(), WM_KEYDOWN, Key, 0);
    return;
  }
  const bool enter = Key == VK_RETURN;
  TStringGrid::KeyDown(Key, Shift);
  if (enter) DoSelect();
}

void TDazColGrid::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  FConfirmSelection = true;
  TStringGrid::MouseDown(Button, Shift, X, Y);
}

void TDazColGrid::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TStringGrid::MouseUp(Button, Shift, X, Y);
  if (MouseCoord(X, Y).Y > 0) DoSelect();
}

bool TDazColGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  FConfirmSelection = false;
  TScopedValue<bool> wheeling(FMouseWheelSelection, true);
  return TStringGrid::DoMouseWheelDown(Shift, MousePos);
}

bool TDazColGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  FConfirmSelection = false;
  TScopedValue<bool> wheeling(FMouseWheelSelection, true);
  return TStringGrid::DoMouseWheelUp(Shift, MousePos);
}

void TDazColGrid::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_TAB) return;
  if (Message.Msg == WM_GETDLGCODE) {
    Message.Result = DLGC_WANTARROWS | DLGC_WANTTAB;
    return;
  }
  TStringGrid::Dispatch(Message);
}

}  // namespace multicolumn

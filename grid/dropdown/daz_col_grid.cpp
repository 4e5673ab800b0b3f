// The hosted list grid: construction, settings, input and the hooks its
// cell events are heard from.
#include "grid/dropdown/daz_col_grid.h"

#include "grid/dropdown/custom_grid_drop_down.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"

namespace griddropdown {

TDazColGrid::TDazColGrid(TComponent* AOwner)
    : TRevUvarorEvur(AOwner),
      FColumns(std::make_unique<TDropDownColumns>(this)),
      FHeaderFont(std::make_unique<TFont>()) {
  SetFixedRowAlways(true);
  SetFixedCols(0);
  SetFixedRows(1);
  TGridOptions options = Options();
  options.Exclude(goRangeSelect);
  options.Include(goHorzLine);
  options.Include(goRowSelect);
  SetOptions(options);
  SetCtl3D(false);
  SetBorderStyle(bsNone);
}

TDazColGrid::~TDazColGrid() { SetImages(nullptr); }

void TDazColGrid::SetGridLineWidth(int32_t value) {
  FGridLineWidth = value;
  TRevUvarorEvur::SetGridLineWidth(0);
  Invalidate();
}

void TDazColGrid::SetImages(TCustomImageList* value) {
  if (value == FImages) return;
  if (FImages) RemoveFreeNotification(FImages);
  FImages = value;
  if (FImages) FreeNotification(FImages);
}

void TDazColGrid::Notification(TComponent* AComponent, TOperation Operation) {
  TRevUvarorEvur::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) FImages = nullptr;
}

void TDazColGrid::LoadFromDropDown() {
  if (!FDazDropDown) return;
  FColumns->Assign(FDazDropDown->Columns());
  if (ColCount() < FColumns->Count()) SetColCount(FColumns->Count());
  if (FDazDropDown->UseItems()) SetRowCount(FDazDropDown->Items()->Count() + 1);
  for (int32_t i = 0; i < FColumns->Count(); ++i) SetColWidths(i, FColumns->Items(i)->Width());
  FLineColor = FDazDropDown->LineColor();
  FFixedLineColor = FDazDropDown->FixedLineColor();
  FHeaderColor = FDazDropDown->HeaderColor();
  FHeaderColorTo = FDazDropDown->HeaderColorTo();
  FHeaderHeight = FDazDropDown->HeaderHeight();
  FHeaderFont->Assign(FDazDropDown->HeaderFont());
  SetImages(FDazDropDown->Images());
  SetDefaultRowHeight(FDazDropDown->DropDownRowHeight());
  // The list's hover row follows the mouse in the drop-down's colours.
  SetHoverRow(FDazDropDown->HoverRow());
  SetHoverRowColor(FDazDropDown->HoverRowColor());
  SetHoverRowColorTo(FDazDropDown->HoverRowColorTo());
  SetRowHeights(0, FHeaderHeight);
  TGridOptions options = Options();
  const auto follow = [&options](TGridOption option, bool on) {
    if (on)
      options.Include(option);
    else
      options.Exclude(option);
  };
  follow(goColSizing, FDazDropDown->ColumnSizing());
  follow(goColMoving, FDazDropDown->ColumnMoving());
  follow(goRowSizing, FDazDropDown->RowSizing());
  follow(goRowMoving, FDazDropDown->RowMoving());
  SetOptions(options);
  // A choice counts from this drop-down's keys and clicks only.
  FConfirmSelection = false;
  if (FDazDropDown->AutoSizeColumns()) {
    if (FDazDropDown->UseItems())
      FDazDropDown->AutoSizeListColumns();
    else
      TRevUvarorEvur::AutoSizeColumns(true, 4);
  }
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
  if (Key == VK_RETURN) {
    // Consumed here: the grid and the routed key-down see no key.
    Key = 0;
    TRevUvarorEvur::KeyDown(Key, Shift);
    DoSelect();
    return;
  }
  TRevUvarorEvur::KeyDown(Key, Shift);
}

void TDazColGrid::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  FConfirmSelection = true;
  TRevUvarorEvur::MouseDown(Button, Shift, X, Y);
}

void TDazColGrid::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TRevUvarorEvur::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  const TGridCoord cell = MouseCoord(X, Y);
  if (cell.Y >= FixedRows() && cell.Y < RowCount() && !HasCheckBox(cell.X, cell.Y)) DoSelect();
}

bool TDazColGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  FConfirmSelection = false;
  TScopedValue<bool> wheeling(FMouseWheelSelection, true);
  return TRevUvarorEvur::DoMouseWheelDown(Shift, MousePos);
}

bool TDazColGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  FConfirmSelection = false;
  TScopedValue<bool> wheeling(FMouseWheelSelection, true);
  return TRevUvarorEvur::DoMouseWheelUp(Shift, MousePos);
}

void TDazColGrid::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_TAB) return;
  if (Message.Msg == WM_CHAR && Message.WParam == VK_RETURN) return;
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_RETURN) {
    // The grid would consume Enter on a cell it cannot edit before KeyDown
    // sees it: Enter chooses the row here.
    WORD key = VK_RETURN;
    KeyDown(key, KeyboardShiftState());
    return;
  }
  if (Message.Msg == WM_GETDLGCODE) {
    Message.Result = DLGC_WANTARROWS | DLGC_WANTTAB;
    return;
  }
  TRevUvarorEvur::Dispatch(Message);
}

void TDazColGrid::DoGetDisplText(int32_t ACol, int32_t ARow, String& Value) {
  TRevUvarorEvur::DoGetDisplText(ACol, ARow, Value);
  if (OnGetCellText) OnGetCellText(this, ACol, ARow, Value);
}

void TDazColGrid::DoGetCellColor(int32_t ACol, int32_t ARow, TFont* AFont, TBrush* ABrush, TGridDrawState AState) {
  TRevUvarorEvur::DoGetCellColor(ACol, ARow, AFont, ABrush, AState);
  if (OnGetCellProp) OnGetCellProp(this, ACol, ARow, AFont, ABrush, AState);
}

void TDazColGrid::PaintCellContent(TCanvas* Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) {
  TRevUvarorEvur::PaintCellContent(Canvas, ACol, ARow, ARect, AState);
  if (OnDrawCell) OnDrawCell(this, ACol, ARow, Canvas, ARect, AState);
}

}  // namespace griddropdown

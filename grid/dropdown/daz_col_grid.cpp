// The hosted list grid: construction, settings, input and the hooks its
// cell events are heard from.
#include "grid/dropdown/daz_col_grid.h"

#include "controls/dropdown/columnlist/column_list_grid_members.h"
#include "grid/dropdown/custom_grid_drop_down.h"

template class dropdown::TColumnListGrid<TRevUvarorEvur, griddropdown::TDropDownColumns, TCustomDazGridDropDown>;

namespace griddropdown {

TDazColGrid::TDazColGrid(TComponent* AOwner) : TColumnListGrid(AOwner) {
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
  // Home and End move between the first and the last row.
  Navigation()->SetHomeEndKey(heFirstLastRow);
}

void TDazColGrid::LoadFromDropDown() {
  if (!LoadColumns()) return;
  if (ColCount() < FColumns->Count()) SetColCount(FColumns->Count());
  if (FDazDropDown->UseItems()) SetRowCount(FDazDropDown->Items()->Count() + 1);
  LoadLook();
  // The list's hover row follows the mouse in the drop-down's colours.
  SetHoverRow(FDazDropDown->HoverRow());
  SetHoverRowColor(FDazDropDown->HoverRowColor());
  SetHoverRowColorTo(FDazDropDown->HoverRowColorTo());
  TGridOptions options = Options();
  FollowOption(options, goColSizing, FDazDropDown->ColumnSizing());
  FollowOption(options, goColMoving, FDazDropDown->ColumnMoving());
  FollowOption(options, goRowSizing, FDazDropDown->RowSizing());
  FollowOption(options, goRowMoving, FDazDropDown->RowMoving());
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

void TDazColGrid::KeyDown(WORD& Key, TShiftState Shift) {
  if (KeyDownToDropDown(Key, Shift)) return;
  if (Key == VK_RETURN) {
    // Consumed here: the grid and the routed key-down see no key.
    Key = 0;
    TRevUvarorEvur::KeyDown(Key, Shift);
    DoSelect();
    return;
  }
  TRevUvarorEvur::KeyDown(Key, Shift);
}

void TDazColGrid::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TRevUvarorEvur::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  const TGridCoord cell = MouseCoord(X, Y);
  if (cell.Y >= FixedRows() && cell.Y < RowCount() && !HasCheckBox(cell.X, cell.Y)) DoSelect();
}

void TDazColGrid::Dispatch(TMessage& Message) {
  if (HandleListMessage(Message)) return;
  if (Message.Msg == WM_CHAR && Message.WParam == VK_RETURN) return;
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_RETURN) {
    // The grid would consume Enter on a cell it cannot edit before KeyDown
    // sees it: Enter chooses the row here.
    WORD key = VK_RETURN;
    KeyDown(key, KeyboardShiftState());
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

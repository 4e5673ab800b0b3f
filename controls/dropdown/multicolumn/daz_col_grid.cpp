// The list's construction, rows and input.
#include "controls/dropdown/multicolumn/daz_col_grid.h"

#include <algorithm>

#include "controls/dropdown/columnlist/column_list_grid_members.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"

// Instantiates the shared column list grid for these types here, where the header with its member
// bodies is included.
template class dropdown::TColumnListGrid<TStringGrid, multicolumn::TDropDownColumns, TDazMultiColumnDropDown>;

namespace multicolumn {

TDazColGrid::TDazColGrid(TComponent* AOwner) : TColumnListGrid(AOwner) {
  SetFixedRows(1);
  SetFixedCols(0);
  SetDefaultDrawing(false);
  SetCtl3D(false);
  SetBorderStyle(bsNone);
  TStringGrid::SetGridLineWidth(0);
  SetOptions(TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect});
}

void TDazColGrid::LoadFromDropDown() {
  // When the columns cannot be loaded, the grid keeps its rows and options untouched.
  if (!LoadColumns()) return;
  SetColCount(std::max(FColumns->Count(), 1));
  // Row 0 is the header, so item i stands in row i + 1 and 3 items need 4 rows.
  const int32_t rows = FDazDropDown->Items()->Count() + 1;
  // Without items the header is the only row, and a grid's only row cannot be fixed.
  if (rows <= FixedRows()) SetFixedRows(0);
  SetRowCount(rows);
  if (rows > 1) {
    // Fixes the header again after a list that was empty; the row count is raised first because a
    // grid needs more rows than fixed ones.
    SetFixedRows(1);
    SetRow(1);
    SetRowCount(rows);
  }
  LoadLook();
  TGridOptions options = Options();
  FollowOption(options, goColSizing, FDazDropDown->ColumnSizing());
  SetOptions(options);
  // A choice counts from this drop-down's keys and clicks only.
  FConfirmSelection = false;
  for (int32_t i = 0; i < FColumns->Count(); ++i) FDazDropDown->AutoSizeColumn(i);
  // Comes after the column sizing because wrapped text takes its height from the column's width.
  FDazDropDown->WordWrapRowHeights();
}

void TDazColGrid::KeyDown(WORD& Key, TShiftState Shift) {
  if (KeyDownToDropDown(Key, Shift)) return;
  // Noted beforehand because Key is passed by reference and the grid's handler may change it.
  const bool enter = Key == VK_RETURN;
  TStringGrid::KeyDown(Key, Shift);
  if (enter) DoSelect();
}

void TDazColGrid::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TStringGrid::MouseUp(Button, Shift, X, Y);
  // Releasing the button over the header (row 0) or outside the cells (-1) chooses nothing.
  if (MouseCoord(X, Y).Y > 0) DoSelect();
}

void TDazColGrid::Dispatch(TMessage& Message) {
  if (!HandleListMessage(Message)) TStringGrid::Dispatch(Message);
}

}  // namespace multicolumn

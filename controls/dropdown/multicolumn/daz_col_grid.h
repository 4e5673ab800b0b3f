#pragma once
// `TDazColGrid`: the list of the multi-column drop-down's popup. It draws
// every cell straight from the drop-down's items (its own cells stay empty):
// a header row in a gradient, the selected row in the drop-down's selection
// face, its own grid lines, images, alignment, word wrap and ellipsis. Keys
// and clicks mark the current row as chosen, a wheel turn only moves the
// highlight; Enter and a click on a data row report the choice (OnSelect).
#include <memory>

#include "controls/dropdown/columnlist/column_list_grid.h"
#include "controls/dropdown/multicolumn/drop_down_columns.h"
#include "controls/dropdown/multicolumn/multi_column_events.h"
#include "platform/ui/grids/string_grid.h"

class TDazMultiColumnDropDown;

extern template class dropdown::TColumnListGrid<TStringGrid, multicolumn::TDropDownColumns, TDazMultiColumnDropDown>;

namespace multicolumn {

class TDazColGrid : public dropdown::TColumnListGrid<TStringGrid, TDropDownColumns, TDazMultiColumnDropDown> {
 public:
  explicit TDazColGrid(TComponent* AOwner);

  // Takes the drop-down's columns, row count, sizes and look.
  void LoadFromDropDown();

  // Draws a cell when the drop-down has no drawing event of its own.
  TDrawCellEvent OnDrawCell;
  // Heard after the drop-down's events of the same kind.
  TGetCellPropEvent OnGetCellProp;
  TGetCellTextEvent OnGetCellText;

  void KeyDown(WORD& Key, TShiftState Shift) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void Dispatch(TMessage& Message) override;

 protected:
  void DrawCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) override;

 private:
  // Cell drawing, by step.
  struct TCellLook;
  TCellLook CellLook(int32_t ACol, int32_t ARow);
  void FillCellBackground(const TCellLook& look, const TRect& rect, bool selected, uint8_t part);
  void DrawCellLines(int32_t ARow, const TRect& rect);
  void DrawCellContent(TCellLook& look, TRect rect, bool selectedData);
};

}  // namespace multicolumn

#pragma once
// `TDazColGrid`: the full grid in the grid drop-down's popup. It paints, sorts,
// filters, sizes and moves like any grid; what it adds is the list's input:
// keys and mouse presses mark the current row as chosen, a wheel turn only
// moves the highlight, Enter and a left click on a data row report the choice
// (OnSelect). The header row stays when no data row is left.
#include <memory>

#include "controls/dropdown/columnlist/column_list_grid.h"
#include "grid/control/core/grid_control.h"
#include "grid/dropdown/grid_drop_down_items.h"
#include "grid/dropdown/grid_list_events.h"

class TCustomDazGridDropDown;

extern template class dropdown::TColumnListGrid<TRevUvarorEvur, griddropdown::TDropDownColumns, TCustomDazGridDropDown>;

namespace griddropdown {

class TDazColGrid : public dropdown::TColumnListGrid<TRevUvarorEvur, TDropDownColumns, TCustomDazGridDropDown> {
 public:
  explicit TDazColGrid(TComponent* AOwner);

  // Takes the drop-down's columns, sizes, look and options.
  void LoadFromDropDown();

  // Heard from the grid's display-text, cell-colour and cell-painting steps.
  TGetCellTextEvent OnGetCellText;
  TGetCellPropEvent OnGetCellProp;
  TDrawCellEvent OnDrawCell;

  void KeyDown(WORD& Key, TShiftState Shift) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void Dispatch(TMessage& Message) override;

  void DoGetDisplText(int32_t ACol, int32_t ARow, String& Value) override;
  void DoGetCellColor(int32_t ACol, int32_t ARow, TFont* AFont, TBrush* ABrush, TGridDrawState AState) override;
  void PaintCellContent(TCanvas* Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) override;
};

}  // namespace griddropdown

#pragma once
// `TDazColGrid`: the list of the multi-column drop-down's popup. It draws
// every cell straight from the drop-down's items (its own cells stay empty):
// a header row in a gradient, the selected row in the drop-down's selection
// face, its own grid lines, images, alignment, word wrap and ellipsis. Keys
// and clicks mark the current row as chosen, a wheel turn only moves the
// highlight; Enter and a click on a data row report the choice (OnSelect).
#include <memory>

#include "controls/dropdown/multicolumn/drop_down_columns.h"
#include "controls/dropdown/multicolumn/multi_column_events.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/grids/string_grid.h"

class TDazMultiColumnDropDown;

namespace multicolumn {

class TDazColGrid : public TStringGrid {
 public:
  explicit TDazColGrid(TComponent* AOwner);
  ~TDazColGrid() override;

  TDropDownColumns* Columns() const { return FColumns.get(); }
  void SetColumns(TDropDownColumns* value) { FColumns->Assign(value); }
  TColor HeaderColor() const { return FHeaderColor; }
  void SetHeaderColor(TColor value) { FHeaderColor = value; }
  TColor HeaderColorTo() const { return FHeaderColorTo; }
  void SetHeaderColorTo(TColor value) { FHeaderColorTo = value; }
  int32_t HeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(int32_t value) { FHeaderHeight = value; }
  TFont* HeaderFont() const { return FHeaderFont.get(); }
  void SetHeaderFont(TFont* value) { FHeaderFont->Assign(value); }
  TColor LineColor() const { return FLineColor; }
  void SetLineColor(TColor value) { FLineColor = value; }
  TColor FixedLineColor() const { return FFixedLineColor; }
  void SetFixedLineColor(TColor value) { FFixedLineColor = value; }
  // The width of the lines the list draws itself; the class library's own
  // lines stay off.
  int32_t GridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int32_t value);
  // Not owned; cleared when the image list goes.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  TDazMultiColumnDropDown* DazDropDown() const { return FDazDropDown; }
  void SetDazDropDown(TDazMultiColumnDropDown* value) { FDazDropDown = value; }

  // Whether the current row counts as a choice when the popup closes: set by
  // keys and mouse presses, cleared by a wheel turn.
  bool ConfirmSelection() const { return FConfirmSelection; }
  // True while a wheel turn moves the current row.
  bool MouseWheelSelection() const { return FMouseWheelSelection; }

  // Takes the drop-down's columns, row count, sizes and look.
  void LoadFromDropDown();

  TNotifyEvent OnSelect;
  // Draws a cell when the drop-down has no drawing event of its own.
  TDrawCellEvent OnDrawCell;
  // Heard after the drop-down's events of the same kind.
  TGetCellPropEvent OnGetCellProp;
  TGetCellTextEvent OnGetCellText;

  void KeyDown(WORD& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
  void Dispatch(TMessage& Message) override;

 protected:
  virtual void DoSelect();
  void DrawCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // Cell drawing, by step.
  struct TCellLook;
  TCellLook CellLook(int32_t ACol, int32_t ARow);
  void FillCellBackground(const TCellLook& look, const TRect& rect, bool selected, uint8_t part);
  void DrawCellLines(int32_t ARow, const TRect& rect);
  void DrawCellContent(TCellLook& look, TRect rect, bool selectedData);

  std::unique_ptr<TDropDownColumns> FColumns;
  TColor FHeaderColor = clWhite;
  TColor FHeaderColorTo = 0x808080;
  int32_t FHeaderHeight = 25;
  std::unique_ptr<TFont> FHeaderFont;
  TColor FLineColor = 0x808080;
  TColor FFixedLineColor = clBlack;
  int32_t FGridLineWidth = 1;
  TCustomImageList* FImages = nullptr;
  TDazMultiColumnDropDown* FDazDropDown = nullptr;
  bool FMouseWheelSelection = false;
  bool FConfirmSelection = false;
};

}  // namespace multicolumn

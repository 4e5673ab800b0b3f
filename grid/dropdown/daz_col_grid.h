#pragma once
// `TDazColGrid`: the full grid in the grid drop-down's popup. It paints, sorts,
// filters, sizes and moves like any grid; what it adds is the list's input:
// keys and mouse presses mark the current row as chosen, a wheel turn only
// moves the highlight, Enter and a left click on a data row report the choice
// (OnSelect). The header row stays when no data row is left.
#include <memory>

#include "grid/control/core/grid_control.h"
#include "grid/dropdown/grid_drop_down_items.h"
#include "grid/dropdown/grid_list_events.h"
#include "platform/graphics/image_list.h"

class TCustomDazGridDropDown;

namespace griddropdown {

class TDazColGrid : public TRevUvarorEvur {
 public:
  explicit TDazColGrid(TComponent* AOwner);
  ~TDazColGrid() override;

  TDropDownColumns* Columns() const { return FColumns.get(); }
  void SetColumns(TDropDownColumns* value) { FColumns->Assign(value); }
  // The list look of the drop-down, kept here; the grid paints with its own
  // style instead.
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
  // Stored; the grid's own lines stay at width 0.
  int32_t GridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int32_t value);
  // For measuring image cells; not owned, cleared when the image list goes.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  TCustomDazGridDropDown* DazDropDown() const { return FDazDropDown; }
  void SetDazDropDown(TCustomDazGridDropDown* value) { FDazDropDown = value; }

  // Whether the current row counts as a choice when the popup closes: set by
  // keys and mouse presses, cleared by a wheel turn.
  bool ConfirmSelection() const { return FConfirmSelection; }
  void SetConfirmSelection(bool value) { FConfirmSelection = value; }
  // True while a wheel turn moves the current row.
  bool MouseWheelSelection() const { return FMouseWheelSelection; }

  // Takes the drop-down's columns, sizes, look and options.
  void LoadFromDropDown();

  TNotifyEvent OnSelect;
  // Heard from the grid's display-text, cell-colour and cell-painting steps.
  TGetCellTextEvent OnGetCellText;
  TGetCellPropEvent OnGetCellProp;
  TDrawCellEvent OnDrawCell;

  void KeyDown(WORD& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
  void Dispatch(TMessage& Message) override;

  void DoGetDisplText(int32_t ACol, int32_t ARow, String& Value) override;
  void DoGetCellColor(int32_t ACol, int32_t ARow, TFont* AFont, TBrush* ABrush, TGridDrawState AState) override;
  void PaintCellContent(TCanvas* Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) override;

 protected:
  virtual void DoSelect();
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  std::unique_ptr<TDropDownColumns> FColumns;
  TColor FHeaderColor = clWhite;
  TColor FHeaderColorTo = 0x808080;
  int32_t FHeaderHeight = 25;
  std::unique_ptr<TFont> FHeaderFont;
  TColor FLineColor = 0x808080;
  TColor FFixedLineColor = clBlack;
  int32_t FGridLineWidth = 1;
  TCustomImageList* FImages = nullptr;
  TCustomDazGridDropDown* FDazDropDown = nullptr;
  bool FMouseWheelSelection = false;
  bool FConfirmSelection = false;
};

}  // namespace griddropdown

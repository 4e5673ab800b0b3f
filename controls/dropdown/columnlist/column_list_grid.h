#pragma once
// `TColumnListGrid`: what the lists in the popups of the column-list
// drop-downs have in common, whichever grid class they are built on
// (TGridBase). It keeps the drop-down's columns and list look, takes them
// from the drop-down before each drop-down, and tells a choice from a mere
// move: keys and mouse presses mark the current row as chosen, a wheel turn
// only moves the highlight. Alt+Up and Alt+Down go to the drop-down's edit,
// Tab is left to the popup.
//
// TColumns is the drop-down's column collection and TDropDown the drop-down.
// The member definitions are in column_list_grid_members.h; each list
// instantiates the template explicitly where it is defined.
#include <memory>

#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/grids/custom_grid.h"

namespace dropdown {

template <class TGridBase, class TColumns, class TDropDown>
class TColumnListGrid : public TGridBase {
 public:
  explicit TColumnListGrid(TComponent* AOwner);
  ~TColumnListGrid() override;

  TColumns* Columns() const { return FColumns.get(); }
  void SetColumns(TColumns* value) { FColumns->Assign(value); }
  // The list look of the drop-down, kept here.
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
  // Stored; the grid class's own lines stay at width 0.
  int32_t GridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int32_t value);
  // For image cells; not owned, cleared when the image list goes.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  TDropDown* DazDropDown() const { return FDazDropDown; }
  void SetDazDropDown(TDropDown* value) { FDazDropDown = value; }

  // Whether the current row counts as a choice when the popup closes: set by
  // keys and mouse presses, cleared by a wheel turn.
  bool ConfirmSelection() const { return FConfirmSelection; }
  void SetConfirmSelection(bool value) { FConfirmSelection = value; }
  // True while a wheel turn moves the current row.
  bool MouseWheelSelection() const { return FMouseWheelSelection; }

  TNotifyEvent OnSelect;

  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

 protected:
  virtual void DoSelect();
  void Notification(TComponent* AComponent, TOperation Operation) override;

  // The drop-down's columns; false without a drop-down.
  bool LoadColumns();
  // The drop-down's column widths, look, images and row heights.
  void LoadLook();
  // Turns a grid option on or off in options.
  static void FollowOption(TGridOptions& options, TGridOption option, bool on);
  // A key-down marks the current row as chosen; Alt+Up and Alt+Down are sent
  // to the drop-down's edit, which opens and closes the popup: true then.
  bool KeyDownToDropDown(WORD Key, TShiftState Shift);
  // Tab key-downs are dropped and the dialog code asks for arrows and Tab:
  // true for a message handled so.
  bool HandleListMessage(TMessage& Message);

  std::unique_ptr<TColumns> FColumns;
  TColor FHeaderColor = clWhite;
  TColor FHeaderColorTo = 0x808080;
  int32_t FHeaderHeight = 25;
  std::unique_ptr<TFont> FHeaderFont;
  TColor FLineColor = 0x808080;
  TColor FFixedLineColor = clBlack;
  int32_t FGridLineWidth = 1;
  TCustomImageList* FImages = nullptr;
  TDropDown* FDazDropDown = nullptr;
  bool FMouseWheelSelection = false;
  bool FConfirmSelection = false;
};

}  // namespace dropdown

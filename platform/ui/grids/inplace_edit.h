#pragma once
// `TInplaceEdit`: the masked edit a grid places over its current cell while
// editing. It takes its text, mask and length limit from the grid, hands the
// grid the keys that move between cells, and gives the text back when the
// grid hides it. The grid stays the form's active control while it has the focus.
#include "platform/ui/controls/edits/mask_edit.h"

class TCustomGrid;

class TInplaceEdit : public TCustomMaskEdit {
 public:
  explicit TInplaceEdit(TComponent* AOwner);

  TCustomGrid* Grid() const { return FGrid; }
  void SetGrid(TCustomGrid* value) { FGrid = value; }
  // Shows the editor over a client rectangle of the grid (hides it for an
  // empty one) and takes the focus when the grid has it.
  void Move(const TRect& Loc);
  // Follows the cell after scrolling without taking the focus.
  void UpdateLoc(const TRect& Loc);
  // Hides the editor; the focus goes back to the grid.
  void HideEditor();
  // The caret to the end, nothing selected.
  void Deselect();
  bool PosEqual(const TRect& Rect) const { return BoundsRect() == Rect; }
  // Refills text, mask and limit from the grid's current cell.
  virtual void UpdateContents();

  void Dispatch(TMessage& Message) override;
  void DblClick() override;
  bool DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void KeyUp(WORD& Key, TShiftState Shift) override;
  void BoundsChanged() override;
  bool EditCanModify() override;

 private:
  void InternalMove(const TRect& Loc, bool TakeFocus);

  TCustomGrid* FGrid = nullptr;
  String FLoadedText;  // the text UpdateContents brought, for Escape
};

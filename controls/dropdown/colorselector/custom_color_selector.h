#pragma once
// `TCustomColorSelector`: a palette of discrete colour boxes laid out in
// columns, with vertical groups of joined boxes, selected and tracked by the
// mouse and, for a hosting drop-down, by keys.
#include <cstdint>
#include <memory>

#include "controls/dropdown/colorselector/color_box_appearance.h"
#include "controls/dropdown/colorselector/color_box_item.h"
#include "controls/dropdown/colorselector/daz_custom_color_selector_panel.h"
#include "controls/dropdown/styles/selection_drawing.h"

class TCustomColorSelector : public TDazCustomColorSelectorPanel {
 public:
  explicit TCustomColorSelector(TComponent* AOwner);
  ~TCustomColorSelector() override;

  TColorBoxItems* Items() const { return FItems.get(); }
  void SetItems(TColorBoxItems* value);
  // The selected box, -1 for none. Writing a box selects it, takes its colour
  // and fires OnItemSelect (also when it is selected already); a disabled box
  // is ignored, -1 fires nothing and an index beyond the boxes raises
  // EListError.
  int32_t ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int32_t value);
  // Writing a different colour selects the first box of that colour, or none.
  TColor SelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(TColor value);
  int32_t ItemHot() const { return FItemHot; }
  void SetItemHot(int32_t Index);

  // Layout settings; a change lays the boxes out again. Columns below 1 are
  // refused.
  int32_t Columns() const { return FColumns; }
  void SetColumns(int32_t value);
  int32_t ColumnGap() const { return FColumnGap; }
  void SetColumnGap(int32_t value);
  int32_t ColorBoxWidth() const { return FColorBoxWidth; }
  void SetColorBoxWidth(int32_t value);
  int32_t ColorBoxHeight() const { return FColorBoxHeight; }
  void SetColorBoxHeight(int32_t value);

  TColorBoxAppearance* ColorBoxAppearance() const { return FColorBoxAppearance.get(); }
  void SetColorBoxAppearance(TColorBoxAppearance* value) { FColorBoxAppearance->Assign(value); }
  // Every style but scCustom puts the box appearance back to its defaults.
  TSelectionColorStyle ItemColorStyle() const { return FItemColorStyle; }
  void SetItemColorStyle(TSelectionColorStyle value);

  // The first box holding the point, -1 when none does.
  int32_t ItemAtPos(int32_t X, int32_t Y) const;
  // Keyboard moves for a hosting drop-down (Key is a virtual key).
  void HandleKey(uint16_t Key, bool EditorEnabled, bool DroppedDown);
  // Replaces the boxes by the 60 colours of the standard palette and lays
  // them out.
  void LoadDefaultColors();

  TNotifyEvent OnItemSelect;

  virtual void DrawColorBox(int32_t Index, TCanvas* ACanvas);
  // The client rectangle less the insets.
  virtual void GetItemsRect(TRect& R);
  virtual void GetColorBoxSize(int32_t& W, int32_t& H);
  // Places the boxes and sizes the control around them (100 x 50 when empty).
  virtual void ArrangeColorBoxes();
  virtual void InvalidateColorBox(int32_t Index);

  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  int32_t ItemCount() const { return FItems->Count(); }
  bool ValidIndex(int32_t Index) const { return Index >= 0 && Index < ItemCount(); }
  bool BoxEnabled(int32_t Index) const { return ValidIndex(Index) && FItems->Items(Index)->Enabled(); }
  void DrawColorBoxNow(int32_t Index);
  void SelectPrevious();
  void SelectNext();
  // Selects Index when it is one of the boxes.
  void SelectWithin(int32_t Index);
  void DrawBorderLines(TCanvas* ACanvas, const TRect& R, TItemPos Pos, TColor Color);

  std::unique_ptr<TColorBoxItems> FItems;
  std::unique_ptr<TColorBoxAppearance> FColorBoxAppearance;
  int32_t FItemIndex = -1;
  int32_t FItemHot = -1;
  TColor FSelectedColor = clNone;
  int32_t FColumns = 10;
  int32_t FColumnGap = 4;
  int32_t FColorBoxWidth = 12;
  int32_t FColorBoxHeight = 12;
  int32_t FOffSetX = 4;
  int32_t FOffSetY = 4;
  TSelectionColorStyle FItemColorStyle = scOffice2007;
};

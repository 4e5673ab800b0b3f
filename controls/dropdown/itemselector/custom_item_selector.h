#pragma once
// `TCustomItemSelector`: the inner panel of an item selector. It lays the
// owner's items out in cells, row by row in the owner's number of columns,
// sizes itself to them (so that the owner scrolls it), draws them with their
// hot and selected faces and selects and tracks them by the mouse.
#include <cstdint>

#include "controls/dropdown/itemselector/item_appearance.h"
#include "controls/dropdown/itemselector/selector_item.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/components/custom_control.h"

class TDazCustomItemSelector;

class TCustomItemSelector : public TCustomControl {
 public:
  // Raises Exception "Invalid parent" unless AOwner is a TDazCustomItemSelector.
  explicit TCustomItemSelector(TComponent* AOwner);
  ~TCustomItemSelector() override;

  // The selected item, -1 for none. Writing an index inside the list (or -1)
  // selects it, draws it and fires OnItemSelect, also when it is selected
  // already; an index beyond the list is refused.
  int32_t ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int32_t value);
  // The item under the pointer, -1 for none.
  int32_t ItemHot() const { return FItemHot; }
  void SetItemHot(int32_t Index);

  // The first item whose cell holds the point (right and bottom edges
  // outside), -1 when none does.
  int32_t ItemAtPos(int32_t X, int32_t Y) const;
  // The item's cell, (-1, -1, -1, -1) for an index outside the list.
  TRect GetItemRect(int32_t Index) const;

  // Each selects through ItemIndex: the first or last item; the next or
  // previous one (item 0 when none is selected), nothing at the ends.
  void SelectFirst();
  void SelectLast();
  void SelectNext();
  void SelectPrevious();
  // The same rules for the hot item.
  void HotNext();
  void HotPrevious();
  // Selects the first item whose caption, without mark-up, trimmed and
  // upper-cased, starts with s (as given); false when none does.
  bool LookupItem(const String& s);

  // Indexes that removals left outside the list become -1.
  void KeepIndexesInList();

  TDazCustomItemSelector* DazItemSelector() const { return FDazItemSelector; }
  int32_t Columns() const;
  TSelectorItems* Items() const;
  TSelectorType SelectorType() const;
  TItemLayout ItemLayout() const;
  TCustomImageList* Images() const;
  TSelectionColorStyle ItemColorStyle() const;
  TColor ItemColorHot() const;
  TColor ItemColorHotTo() const;
  TColor ItemColorSelected() const;
  TColor ItemColorSelectedTo() const;
  int32_t ColorBoxHeight() const;
  int32_t ColorBoxWidth() const;

  TNotifyEvent OnItemSelect;

  virtual void DrawItem(int32_t Index, TCanvas* ACanvas);
  // The client rectangle less the margin around all items.
  virtual TRect GetItemsRect();
  // The size of every cell: OnItemSize's answer, else the largest picture
  // (or colour box) and caption with padding and gap.
  virtual TSize GetItemSize();
  virtual void InvalidateItem(int32_t Index);
  // Places the cells and sizes the panel around them (100 x 50 when empty).
  virtual void ArrangeItems();

  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  int32_t ItemCount() const;
  bool ValidIndex(int32_t Index) const { return Index >= 0 && Index < ItemCount(); }
  // The size of what an item shows beside its caption.
  TSize ContentSize(TSelectorItem* item) const;
  // Draws the item's picture, image or colour box at (x, y).
  void DrawContent(TSelectorItem* item, TCanvas* ACanvas, int32_t x, int32_t y, TSize size);
  void DrawItemFace(int32_t Index, TCanvas* ACanvas, const TRect& cell);
  // Draws the item at once when the panel has a window to draw on.
  void DrawItemNow(int32_t Index);

  int32_t FItemIndex = -1;
  int32_t FItemHot = -1;
  int32_t FOffSetX = 2;
  int32_t FOffSetY = 2;
  int32_t FItemOffSetX = 4;
  int32_t FItemOffSetY = 4;
  int32_t FCaptionGap = 4;
  TDazCustomItemSelector* FDazItemSelector;
};

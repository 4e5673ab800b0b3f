#pragma once
// `TDazCustomItemSelector`: the scrolling list that the picker drop-downs
// host in their popup. It owns the items, their appearance and the layout
// settings, and scrolls the inner panel (`TCustomItemSelector`) that lays the
// items out and draws them.
#include <cstdint>
#include <memory>

#include "controls/dropdown/itemselector/custom_item_selector.h"
#include "platform/ui/controls/containers/scroll_box.h"

class TDazCustomItemSelector : public TScrollingWinControl {
 public:
  explicit TDazCustomItemSelector(TComponent* AOwner);
  ~TDazCustomItemSelector() override;

  // Writing copies the items and re-arranges them.
  TSelectorItems* Items() const { return FItems.get(); }
  void SetItems(TSelectorItems* value);
  // Not owned; forgotten when it is freed.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  // Values below 1 are ignored.
  int32_t Columns() const { return FColumns; }
  void SetColumns(int32_t value);
  TSelectorType SelectorType() const { return FSelectorType; }
  void SetSelectorType(TSelectorType value);
  int32_t ColorBoxWidth() const { return FColorBoxWidth; }
  void SetColorBoxWidth(int32_t value);
  int32_t ColorBoxHeight() const { return FColorBoxHeight; }
  void SetColorBoxHeight(int32_t value);
  // Used from the next UpdateSelectorPanel on.
  TItemLayout ItemLayout() const { return FItemLayout; }
  void SetItemLayout(TItemLayout value) { FItemLayout = value; }
  TItemAppearance* ItemAppearance() const { return FItemAppearance.get(); }
  void SetItemAppearance(TItemAppearance* value) { FItemAppearance->Assign(value); }
  TCustomItemSelector* ItemSelectorPanel() const { return FItemSelectorPanel; }

  // Re-arranges the items.
  void UpdateSelectorPanel();
  // The selected item; writing selects (see the panel) and scrolls it into view.
  int32_t ItemIndex() const;
  void SetItemIndex(int32_t value);
  int32_t ItemHot() const;

  // The panel's moves, each followed by scrolling the moved item into view.
  void SelectFirst();
  void SelectLast();
  void SelectNext();
  void SelectPrevious();
  void HotNext();
  void HotPrevious();
  bool LookupItem(const String& s);

  // The items a client height shows: whole rows (less the horizontal bar)
  // times the columns; 0 without items or for cells 0 pixels high.
  int32_t GetVisibleItemCount();
  // The panel's size; the pickers size their popup by it.
  TSize GetPanelSize() const;
  // Scrolls vertically until the item's cell (with the bar's margin) shows;
  // a cell taller than the client area shows its top.
  void ScrollItemInView(int32_t Index);

  // Sender is this control.
  TNotifyEvent OnItemSelect;
  // Draws the items instead of the panel (Sender: the panel).
  dropdown::TDrawItemEvent OnDrawItem;
  dropdown::TItemSizeEvent OnItemSize;

  void Dispatch(TMessage& Message) override;
  const TPropertyTable& PublishedProperties() const override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  std::unique_ptr<TSelectorItems> FItems;
  TSelectorType FSelectorType = stImage;
  TItemLayout FItemLayout = ilCaptionRight;
  int32_t FColumns = 1;
  int32_t FColorBoxWidth = 14;
  int32_t FColorBoxHeight = 14;
  TCustomImageList* FImages = nullptr;
  TCustomItemSelector* FItemSelectorPanel = nullptr;
  std::unique_ptr<TItemAppearance> FItemAppearance;
};

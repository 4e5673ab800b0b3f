#pragma once
// `TItemSelectorDropDown`: the base of the drop-downs whose popup hosts an
// item selector (the detail, image and colour pickers). It keeps the pick
// (ItemIndex), the item layout and look, makes the selector in the popup,
// loads it with the descendant's items, sizes the popup around it, and moves
// the pick by the keys, the mouse wheel and typed text, with the popup open
// (on the selector) or closed (on the pick).
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/itemselector/daz_custom_item_selector.h"
#include "controls/dropdown/itemselector/selector_key_moves.h"

class TSelectorTypeAhead;

class TItemSelectorDropDown : public TDazCustomDropDown {
 public:
  ~TItemSelectorDropDown() override;

  // The picked item, -1 for none; how a descendant takes a new value is its own.
  int32_t ItemIndex() const { return FItemIndex; }
  virtual void SetItemIndex(int32_t value) = 0;
  // Applied at the next drop-down.
  TItemLayout Layout() const { return FLayout; }
  void SetLayout(TItemLayout value) { FLayout = value; }
  TItemAppearance* ItemAppearance() const { return FItemAppearance.get(); }
  void SetItemAppearance(TItemAppearance* value) { FItemAppearance->Assign(value); }
  // Made with the popup; nullptr before it (and while designing).
  TDazCustomItemSelector* ItemSelector() const { return FItemSelector; }

  void SetComponentStyle(TZUVStyle AStyle) override;
  // Also the look of the items, the picker's own and the selector's: the
  // next drop-down would otherwise copy the old style back into the selector.
  void SetSelectionColorStyle(TSelectionColorStyle value) override;

  // After the pick changed (each descendant says when exactly).
  TNotifyEvent OnSelect;

  void Dispatch(TMessage& Message) override;

 protected:
  TItemSelectorDropDown(TComponent* AOwner, TSelectorType SelectorType);

  virtual int32_t ItemCount() const = 0;
  // After items joined, left or moved: a pick (or the pick to go back to)
  // past the last item becomes none.
  void ItemListChanged();
  // The selector's copy of item `index`.
  virtual void FillSelectorItem(TSelectorItem* item, int32_t index) const = 0;
  // What a descendant adds to a selector just made, before its first layout.
  virtual void SetUpItemSelector() {}
  // Settings of the selector beyond those every picker gives it.
  virtual void LoadSelectorSettings() {}
  // The control the popup hosts, made with the popup: the selector.
  virtual void CreatePopupControl() { CreateItemSelector(); }
  // The selector's pick became the drop-down's: it is taken and, unless the
  // move was internal, the popup closes.
  virtual void SelectorItemSelected();

  // The closed drop-down's steps through its pick (first, last; the next or
  // previous one, item 0 when none is picked); nothing where a step changes
  // nothing. A descendant publishes them under its own names.
  void MovePick(TPickMove move);
  void SelectFirst() { MovePick(TPickMove::First); }
  void SelectLast() { MovePick(TPickMove::Last); }
  void SelectNext() { MovePick(TPickMove::Next); }
  void SelectPrevious() { MovePick(TPickMove::Previous); }
  // Makes the selector once, in the popup, and hosts it there.
  void CreateItemSelector();
  // Copies the items and settings into the selector and selects the pick.
  void LoadSelector();
  // Loads the selector when it does not show the items and the pick.
  void BringSelectorUpToDate();
  // Moves on the selector without closing the popup.
  void MoveInternally(const std::function<void()>& move);
  // The key moves of the list: open on the selector, closed on the pick.
  TSelectorKeyMoves ListKeyMoves();
  // Looks the typed character up among the selector's items.
  virtual void TypeAhead(char16_t ch);

  // The pieces of the message dispatch, in its order. A key down first goes
  // to SwallowKey (true: the edit never sees it), then Enter in the open
  // popup to PickHotItem (true: the hot item became the pick), then to the
  // edit, then (without Alt) to KeyAfterEdit.
  virtual bool SwallowKey(WORD) { return false; }
  virtual bool PickHotItem();
  virtual void KeyAfterEdit(WORD key, bool enterTaken);
  // Drawn over the edit after it painted.
  virtual void DrawSelectedItem() {}

  void CreateDropDownForm() override;
  void SizeDropDownForm() override;
  void WheelStepDown() override;
  void WheelStepUp() override;
  void DrawReadOnlyFocus() override;

  std::unique_ptr<TItemAppearance> FItemAppearance;
  TDazCustomItemSelector* FItemSelector = nullptr;
  std::unique_ptr<TSelectorTypeAhead> FTypeAhead;
  int32_t FItemIndex = -1;
  // The pick when the popup opened, for a cancelled popup to put back.
  int32_t FOldItemIndex = -1;
  int32_t FColumns = 1;
  TItemLayout FLayout = ilCaptionRight;
  // The selector's pick is moving while the popup stays open.
  bool FInternalCall = false;

 private:
  TSelectorType FSelectorType;
};

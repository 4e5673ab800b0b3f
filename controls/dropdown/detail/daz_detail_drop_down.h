#pragma once
// `TDazDetailDropDown`: a drop-down edit whose popup lists detail items, one
// per row: the item's picture (or image), its caption and, below it, its
// notes in the mini-HTML mark-up. Typed text is completed from the captions;
// the arrow, page, Home and End keys and the mouse wheel move the pick with
// the popup open or closed; a click on a row picks it and closes the popup.
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/dropdown/detail/detail_item.h"
#include "controls/dropdown/itemselector/item_selector_drop_down.h"

class TDazDetailDropDown : public TItemSelectorDropDown {
 public:
  explicit TDazDetailDropDown(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  ~TDazDetailDropDown() override;

  TDetailItems* Items() const { return FItems.get(); }
  void SetItems(TDetailItems* value) { FItems->Assign(value); }
  // Writing another item of the list shows its caption, all selected, and
  // fires OnSelect; writing -1 clears the text; the current index or one
  // outside the list changes nothing.
  void SetItemIndex(int32_t value) override;
  // The height of each row of the popup.
  int32_t ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int32_t value) { FItemHeight = value; }
  TFont* CaptionFont() const { return FCaptionFont.get(); }
  void SetCaptionFont(TFont* value) { FCaptionFont->Assign(value); }
  TFont* NotesFont() const { return FNotesFont.get(); }
  void SetNotesFont(TFont* value) { FNotesFont->Assign(value); }
  // Completion compares the captions case-sensitively.
  bool MatchCase() const { return FMatchCase; }
  void SetMatchCase(bool value) { FMatchCase = value; }

  // Each only when there are items.
  using TItemSelectorDropDown::SelectFirst;
  using TItemSelectorDropDown::SelectLast;
  using TItemSelectorDropDown::SelectNext;
  using TItemSelectorDropDown::SelectPrevious;

  // Opens with the list focused.
  void OpenDropDownForm() override;
  // Cancelling an open popup puts back the item picked when it opened.
  void CloseDropDownForm(bool CancelChanges) override;

  // OnSelect: after every change of ItemIndex to an item.
  // Draws the rows instead of the drop-down.
  TOnDrawSelectedItem OnDrawSelectedImage;

 protected:
  // Writes the text (formatted as SetText does) without completing it.
  void ShowTextUncompleted(const String& text);
  int32_t ItemCount() const override { return FItems->Count(); }
  void FillSelectorItem(TSelectorItem* item, int32_t index) const override;
  void SetUpItemSelector() override;
  void SelectorItemSelected() override;
  void BeforeDropDown() override;
  void SizeDropDownForm() override;
  void DropDownFormSizing() override;
  void WheelStepDown() override;
  void WheelStepUp() override;
  // Completes the text before the caret from the captions.
  void Change() override;
  // Enter picks the item whose caption the text is; Backspace, Delete and
  // Escape stop the completion until the next other key.
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyUp(WORD& Key, TShiftState Shift) override;
  // The key table of a key down before the edit sees it: the arrow, page,
  // Home and End keys move the pick. True when the key is to be swallowed
  // (the moving keys while the popup shows).
  virtual bool HandleMovingKey(WORD key);
  bool SwallowKey(WORD key) override { return HandleMovingKey(key); }
  // Enter goes to the edit's own handling; nothing follows it.
  bool PickHotItem() override { return false; }
  void KeyAfterEdit(WORD, bool) override {}
  // An editable edit completes what is typed instead: a look-up would pick
  // an item and write its whole caption over the text being typed.
  void TypeAhead(char16_t ch) override;

 private:
  // Moves the selector's selection without closing the popup.
  void SelectInSelector(int32_t index);
  // The open list's selection delta rows on (row 0 when none is selected).
  void StepInOpenList(int32_t delta);
  // The text as the completion leaves it, without completing it again.
  void WriteTextQuietly(const String& text);
  void GetDetailItemSize(TSize& ASize);
  void DrawDetailItem(TCanvas* Canvas, TRect R, int32_t Index);

  std::unique_ptr<TDetailItems> FItems;
  std::unique_ptr<TFont> FCaptionFont;
  std::unique_ptr<TFont> FNotesFont;
  int32_t FItemHeight = 22;
  bool FWorkMode = true;
  bool FMatchCase = false;
  // The text is being written by this control, not typed.
  bool FWritingText = false;
  // A completion picked FItemIdx with FItemSel typed characters.
  bool FItemChange = false;
  int32_t FItemIdx = -1;
  int32_t FItemSel = 0;
};

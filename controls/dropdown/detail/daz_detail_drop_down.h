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
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/itemselector/daz_custom_item_selector.h"

class TSelectorTypeAhead;

class TDazDetailDropDown : public TDazCustomDropDown {
 public:
  explicit TDazDetailDropDown(TComponent* AOwner);
  ~TDazDetailDropDown() override;

  TDetailItems* Items() const { return FItems.get(); }
  void SetItems(TDetailItems* value) { FItems->Assign(value); }
  // The picked item, -1 for none. Writing another item of the list shows its
  // caption, all selected, and fires OnSelect; writing -1 clears the text;
  // the current index or one outside the list changes nothing.
  int32_t ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int32_t value);
  // Applied at the next drop-down.
  TItemLayout Layout() const { return FLayout; }
  void SetLayout(TItemLayout value) { FLayout = value; }
  TItemAppearance* ItemAppearance() const { return FItemAppearance.get(); }
  void SetItemAppearance(TItemAppearance* value) { FItemAppearance->Assign(value); }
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
  TDazCustomItemSelector* ItemSelector() const { return FItemSelector; }

  // Each only when there are items.
  void SelectFirst();
  void SelectLast();
  // Item 0 when none is picked, else the next (previous) one; nothing at the ends.
  void SelectNext();
  void SelectPrevious();

  void SetComponentStyle(TZUVStyle AStyle) override;
  // Also the look of the selector's selected rows until the next drop-down.
  void SetSelectionColorStyle(TSelectionColorStyle value) override;
  // Opens with the list focused.
  void OpenDropDownForm() override;
  // Cancelling an open popup puts back the item picked when it opened.
  void CloseDropDownForm(bool CancelChanges) override;

  // After every change of ItemIndex to an item.
  TNotifyEvent OnSelect;
  // Draws the rows instead of the drop-down.
  TOnDrawSelectedItem OnDrawSelectedImage;

  void Dispatch(TMessage& Message) override;

 protected:
  // Writes the text (formatted as SetText does) without completing it.
  void ShowTextUncompleted(const String& text);
  void CreateDropDownForm() override;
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

 private:
  void CreateItemSelector();
  // Copies the items and settings into the selector and selects the pick.
  void PrepareSelector();
  void SelectorItemSelected();
  // Moves the selector's selection without closing the popup.
  void SelectInSelector(int32_t index);
  void MoveSelector(const std::function<void()>& move);
  // The open list's selection delta rows on (row 0 when none is selected).
  void StepInOpenList(int32_t delta);
  void TypeAhead(char16_t ch);
  // The text as the completion leaves it, without completing it again.
  void WriteTextQuietly(const String& text);
  void GetDetailItemSize(TSize& ASize);
  void DrawDetailItem(TCanvas* Canvas, TRect R, int32_t Index);

  std::unique_ptr<TDetailItems> FItems;
  std::unique_ptr<TItemAppearance> FItemAppearance;
  std::unique_ptr<TFont> FCaptionFont;
  std::unique_ptr<TFont> FNotesFont;
  TDazCustomItemSelector* FItemSelector = nullptr;
  std::unique_ptr<TSelectorTypeAhead> FTypeAhead;
  TItemLayout FLayout = ilCaptionRight;
  int32_t FItemIndex = -1;
  int32_t FOldItemIndex = -1;
  int32_t FItemHeight = 22;
  bool FInternalCall = false;
  bool FWorkMode = true;
  bool FMatchCase = false;
  // The text is being written by this control, not typed.
  bool FWritingText = false;
  // A completion picked FItemIdx with FItemSel typed characters.
  bool FItemChange = false;
  int32_t FItemIdx = -1;
  int32_t FItemSel = 0;
};

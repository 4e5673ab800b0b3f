#pragma once
// `TDazImagePickerDropDown`: a drop-down that picks one of a list of images.
// The edit shows the picked image; the popup hosts an item selector laying
// the items out in columns with their captions. The keys, the mouse wheel and
// typed text move the pick with the popup open or closed.
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/edit/draw_selected_item_event.h"
#include "controls/dropdown/imagepicker/image_item.h"
#include "controls/dropdown/itemselector/daz_custom_item_selector.h"

class TSelectorTypeAhead;

class TDazImagePickerDropDown : public TDazCustomDropDown {
 public:
  explicit TDazImagePickerDropDown(TComponent* AOwner);
  ~TDazImagePickerDropDown() override;

  TImageItems* Items() const { return FItems.get(); }
  void SetItems(TImageItems* value) { FItems->Assign(value); }
  // The picked item, -1 for none. Writing the current index or one beyond the
  // list does nothing; otherwise the index is stored, the edit repainted and
  // OnChange and OnSelect fire. A negative value clears the pick.
  int32_t ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int32_t value);
  // The picked item's ImageIndex (-1 for none); writing picks the first item
  // with that ImageIndex, or none.
  int32_t SelectedImageIndex() const;
  void SetSelectedImageIndex(int32_t value);
  // Applied at the next drop-down.
  int32_t Columns() const { return FColumns; }
  void SetColumns(int32_t value) { FColumns = value; }
  TItemLayout Layout() const { return FLayout; }
  void SetLayout(TItemLayout value) { FLayout = value; }
  TItemAppearance* ItemAppearance() const { return FItemAppearance.get(); }
  void SetItemAppearance(TItemAppearance* value) { FItemAppearance->Assign(value); }
  TDazCustomItemSelector* ItemSelector() const { return FItemSelector; }

  // Adds an item per file matching AFolder (a folder and a file mask), in the
  // order the folder lists them, its picture loaded from the file and, with
  // SetImageCaption, the file name as its caption. Folders are skipped; a
  // file that does not load gives an item without picture and caption.
  void AddImagesFromFolder(const String& AFolder, bool SetImageCaption);
  // An item per image of Images, without caption.
  void AddImagesFromImageList();

  void SelectFirst();
  void SelectLast();
  // Item 0 when none is picked, else the next (previous) one; nothing at the ends.
  void SelectNext();
  void SelectPrevious();

  void SetComponentStyle(TZUVStyle AStyle) override;
  // Also the look of the selector's selected items.
  void SetSelectionColorStyle(TSelectionColorStyle value) override;
  // Cancelling an open popup puts back the item picked when it opened.
  void CloseDropDownForm(bool CancelChanges) override;

  // ItemIndex changed, and Enter.
  TNotifyEvent OnSelect;
  TOnDrawSelectedItem OnDrawSelectedImage;
  // The selector's item drawing, with this control as Sender.
  dropdown::TDrawItemEvent OnDrawItem;

  void Dispatch(TMessage& Message) override;

 protected:
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  void SizeDropDownForm() override;
  void WheelStepDown() override;
  void WheelStepUp() override;
  void DrawReadOnlyFocus() override;

 private:
  void CreateItemSelector();
  // Copies the items and settings into the selector and selects the pick.
  void LoadSelector();
  // Loads the selector when it does not show the items and the pick.
  void BringSelectorUpToDate();
  void SelectorItemSelected();
  // Moves on the selector that pick without closing the popup.
  void MoveSelector(const std::function<void()>& move);
  // The key table after the base handling of a key down.
  void HandlePickerKey(WORD key);
  void TypeAhead(char16_t ch);
  void DrawSelectedImage();

  std::unique_ptr<TImageItems> FItems;
  std::unique_ptr<TItemAppearance> FItemAppearance;
  TDazCustomItemSelector* FItemSelector = nullptr;
  std::unique_ptr<TSelectorTypeAhead> FTypeAhead;
  int32_t FItemIndex = -1;
  int32_t FOldItemIndex = -1;
  int32_t FColumns = 1;
  TItemLayout FLayout = ilCaptionRight;
  bool FInternalCall = false;
};

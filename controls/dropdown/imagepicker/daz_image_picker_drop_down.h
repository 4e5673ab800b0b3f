#pragma once
// `TDazImagePickerDropDown`: a drop-down that picks one of a list of images.
// The edit shows the picked image; the popup hosts an item selector laying
// the items out in columns with their captions. The keys, the mouse wheel and
// typed text move the pick with the popup open or closed.
#include <cstdint>

#include "controls/dropdown/edit/draw_selected_item_event.h"
#include "controls/dropdown/imagepicker/image_item.h"
#include "controls/dropdown/itemselector/item_selector_drop_down.h"

class TDazImagePickerDropDown : public TItemSelectorDropDown {
 public:
  explicit TDazImagePickerDropDown(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  ~TDazImagePickerDropDown() override;

  TImageItems* Items() const { return FItems.get(); }
  void SetItems(TImageItems* value) { FItems->Assign(value); }
  // Writing the current index or one beyond the list does nothing; otherwise
  // the index is stored, the edit repainted and OnChange and OnSelect fire.
  // A negative value clears the pick.
  void SetItemIndex(int32_t value) override;
  // The picked item's ImageIndex (-1 for none); writing picks the first item
  // with that ImageIndex, or none.
  int32_t SelectedImageIndex() const;
  void SetSelectedImageIndex(int32_t value);
  // Applied at the next drop-down.
  int32_t Columns() const { return FColumns; }
  void SetColumns(int32_t value) { FColumns = value; }

  // Adds an item per file matching AFolder (a folder and a file mask), in the
  // order the folder lists them, its picture loaded from the file and, with
  // SetImageCaption, the file name as its caption. Folders are skipped; a
  // file that does not load gives an item without picture and caption.
  void AddImagesFromFolder(const String& AFolder, bool SetImageCaption);
  // An item per image of Images, without caption.
  void AddImagesFromImageList();

  using TItemSelectorDropDown::SelectFirst;
  using TItemSelectorDropDown::SelectLast;
  using TItemSelectorDropDown::SelectNext;
  using TItemSelectorDropDown::SelectPrevious;

  // Cancelling an open popup puts back the item picked when it opened.
  void CloseDropDownForm(bool CancelChanges) override;

  // OnSelect: ItemIndex changed, and Enter.
  TOnDrawSelectedItem OnDrawSelectedImage;
  // The selector's item drawing, with this control as Sender.
  dropdown::TDrawItemEvent OnDrawItem;

 protected:
  int32_t ItemCount() const override { return FItems->Count(); }
  void FillSelectorItem(TSelectorItem* item, int32_t index) const override;
  void BeforeDropDown() override;
  void DrawSelectedItem() override;

 private:
  std::unique_ptr<TImageItems> FItems;
};

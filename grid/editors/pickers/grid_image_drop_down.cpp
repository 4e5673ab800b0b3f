/*
 * Starts the picker on a cell's image and remembers that pick, which Escape restores before the
 * key goes on to the shared handling.
 */
#include "grid/editors/pickers/grid_image_drop_down.h"

#include <utility>

void TGridImageDropDown::StartEdit(TCustomImageList* images, int32_t imageIndex) {
  SetImages(images);
  if (Items()->Count() == 0) AddImagesFromImageList();
  PickQuietly(imageIndex);
  // Must follow the pick, since it records the ItemIndex then standing.
  KeepStartPick();
  SetText(ItemIndex() >= 0 ? Items()->Items(ItemIndex())->Caption() : String());
}

void TGridImageDropDown::PickQuietly(int32_t index) {
  const TNotifyEvent select = std::exchange(OnSelect, nullptr);
  SetItemIndex(index);
  OnSelect = select;
}

void TGridImageDropDown::KeyDown(WORD& Key, TShiftState Shift) {
  if (Key == VK_ESCAPE) PickQuietly(FStartIndex);
  TGridDropDownEditor::KeyDown(Key, Shift);
}

#pragma once
// `TGridImageDropDown` (edImagePickerDropDown): the image picker as a cell
// editor of image-list and data-image cells. It is not editable: without Alt
// only Enter and Escape reach the grid's key handling, the picker moves in
// its list with the other keys.
#include "controls/dropdown/imagepicker/daz_image_picker_drop_down.h"
#include "grid/editors/dropdowns/grid_drop_down_editor.h"

class TGridImageDropDown : public TGridDropDownEditor<TDazImagePickerDropDown> {
 public:
  using TGridDropDownEditor::TGridDropDownEditor;

  // Shows the images of images (items made from them when the picker has
  // none) with imageIndex picked, and the picked item's caption as text.
  // OnSelect does not fire for this start of an edit.
  void StartEdit(TCustomImageList* images, int32_t imageIndex);
  // An edit of another cell starts with the pick as it stands.
  void KeepStartPick() { FStartIndex = ItemIndex(); }

 protected:
  bool WantsEnterAndEscape() const override { return false; }
  // Escape puts back the pick the edit started with, so that the ending
  // edit writes the cell's own image back.
  void KeyDown(WORD& Key, TShiftState Shift) override;

 private:
  // Picks index without OnSelect.
  void PickQuietly(int32_t index);

  int32_t FStartIndex = -1;
};

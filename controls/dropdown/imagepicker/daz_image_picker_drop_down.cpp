/*
 * Keeps a list of image items and the index of the picked one, and draws that pick into the edit.
 * SetItemIndex is the way a pick changes here, so repainting and events happen in one place.
 * Opening the popup loads the selector from the items and notes the current pick; a cancelled
 * close goes back to it. Items come from the caller, a folder or the image list.
 */
#include "controls/dropdown/imagepicker/daz_image_picker_drop_down.h"

#include <algorithm>
#include <utility>

#include "controls/dropdown/itemselector/selector_key_moves.h"
#include "controls/dropdown/itemselector/selector_type_ahead.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/dropdown/styles/item_appearance_style.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/file_search.h"
#include "platform/rtl/scoped_value.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"

TDazImagePickerDropDown::TDazImagePickerDropDown(TComponent* AOwner)
    : TItemSelectorDropDown(AOwner, stImage), FItems(std::make_unique<TImageItems>(this)) {
  // A changed caption or image index needs no action at once, because BeforeDropDown loads the
  // selector anew. Changes to the list itself go to ItemListChanged.
  FItems->OnChange = [](TObject*) {};
  FItems->OnListChanged = [this](TObject*) { ItemListChanged(); };
  SetEditorEnabled(false);
  SetCursor(crArrow);
  CompleteCreation();
}

TDazImagePickerDropDown::~TDazImagePickerDropDown() = default;

// ---- The pick. ----

void TDazImagePickerDropDown::SetItemIndex(int32_t value) {
  // Any negative value becomes -1, which passes the range test even with an empty list. With three
  // items, 2 is accepted and 3 is ignored.
  value = std::max(value, -1);
  if (value == FItemIndex || value >= FItems->Count()) return;
  // Stored before the repaint and the events, so that handlers reading ItemIndex get the new pick.
  FItemIndex = value;
  Invalidate();
  Change();
  if (OnSelect) OnSelect(this);
}

int32_t TDazImagePickerDropDown::SelectedImageIndex() const {
  return FItemIndex < 0 ? -1 : FItems->Items(FItemIndex)->ImageIndex();
}

void TDazImagePickerDropDown::SetSelectedImageIndex(int32_t value) {
  for (int32_t i = 0; i < FItems->Count(); ++i) {
    // Writing -1 picks the first item that has no image index, if there is one; only without such
    // an item is the pick cleared.
    if (FItems->Items(i)->ImageIndex() == value) {
      SetItemIndex(i);
      return;
    }
  }
  SetItemIndex(-1);
}

// ---- Filling the list. ----

void TDazImagePickerDropDown::AddImagesFromFolder(const String& AFolder, bool SetImageCaption) {
  // Keeps the path up to and including its last separator and drops the mask, so a file name can
  // be appended directly.
  const String folder = ExtractFilePath(AFolder);
  TSearchRec entry;
  if (FindFirst(AFolder, faAnyFile, entry) != 0) return;
  do {
    // In a do-while loop, continue goes to the condition, so FindNext still moves on to the next
    // entry.
    if (entry.Attr & faDirectory) continue;
    TImageItem* item = FItems->Add();
    try {
      item->Image()->LoadFromFile(folder + entry.Name);
      // Follows the load, so a file that throws leaves its item without a caption. The item itself
      // stays in the list.
      if (SetImageCaption) item->SetCaption(entry.Name);
    } catch (const Exception&) {
      item->Image()->SetGraphic(nullptr);
    }
  } while (FindNext(entry) == 0);
  FindClose(entry);
}

void TDazImagePickerDropDown::AddImagesFromImageList() {
  if (!Images()) return;
  // Appends with indexes from 0; earlier items stay, so a second call adds every image again.
  for (int32_t i = 0; i < Images()->Count(); ++i) FItems->Add()->SetImageIndex(i);
}

// ---- The selector in the popup. ----

void TDazImagePickerDropDown::FillSelectorItem(TSelectorItem* item, int32_t index) const {
  const TImageItem* source = FItems->Items(index);
  item->SetCaption(source->Caption());
  // The picture and the image index are both handed over, as an item may have either.
  item->SetImage(source->Image());
  item->SetImageIndex(source->ImageIndex());
  item->SetHint(source->Hint());
}

void TDazImagePickerDropDown::BeforeDropDown() {
  TItemSelectorDropDown::BeforeDropDown();
  LoadSelector();
  if (FItemSelector) {
    // Set at every opening: a handler removed since the last one must not be called through the
    // old lambda.
    if (OnDrawItem)
      FItemSelector->OnDrawItem = [this](TObject*, TCanvas* Canvas, TRect R, int32_t Index) {
        OnDrawItem(this, Canvas, R, Index);
      };
    else
      FItemSelector->OnDrawItem = nullptr;
  }
  // Picks made in the open popup change FItemIndex, so the value to go back to is saved now.
  FOldItemIndex = FItemIndex;
}

void TDazImagePickerDropDown::CloseDropDownForm(bool CancelChanges) {
  // Only an open popup has a pick to go back to; keys pick with it closed.
  const bool open = DropDownForm() && DropDownForm()->Visible();
  // Visibility is read before this call, because the form is hidden afterwards and would seem
  // never to have been open.
  TItemSelectorDropDown::CloseDropDownForm(CancelChanges);
  // If the pick has moved, going back fires Change and OnSelect once more; an unchanged pick fires
  // nothing.
  if (CancelChanges && open) SetItemIndex(FOldItemIndex);
}

// ---- Drawing. ----

void TDazImagePickerDropDown::DrawSelectedItem() {
  if (!HandleAllocated()) return;
  TRect rect{};
  SendMessage(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  HDC dc = GetDC(Handle());
  TCanvas canvas;
  canvas.SetHandle(dc);
  if (OnDrawSelectedImage) {
    // A handler replaces the built-in drawing entirely and is called even when nothing is picked.
    OnDrawSelectedImage(this, &canvas, rect);
  } else if (FItemIndex >= 0 && FItemIndex < FItems->Count()) {
    const TImageItem* item = FItems->Items(FItemIndex);
    if (!item->Image()->Empty()) {
      // Centred: in a rectangle from 2 with a width of 100, a picture 16 wide starts at 2 + 84 / 2
      // = 44. A wider picture gets a negative offset and overhangs both sides equally. The item's
      // own picture comes before its image index.
      canvas.Draw(rect.Left + (rect.Width() - item->Image()->Width()) / 2,
                  rect.Top + (rect.Height() - item->Image()->Height()) / 2, item->Image()->Graphic());
    } else if (Images() && item->ImageIndex() >= 0) {
      Images()->Draw(&canvas, rect.Left + (rect.Width() - Images()->Width()) / 2,
                     rect.Top + (rect.Height() - Images()->Height()) / 2, item->ImageIndex(), true);
    }
  }
  // Detached first, so that the canvas no longer holds the device context when it is released.
  canvas.SetHandle(nullptr);
  ReleaseDC(Handle(), dc);
}

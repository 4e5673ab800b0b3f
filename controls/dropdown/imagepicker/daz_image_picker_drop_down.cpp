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

namespace {

// The selector's height before its first layout.
constexpr int32_t kSelectorHeight = 150;

}  // namespace

TDazImagePickerDropDown::TDazImagePickerDropDown(TComponent* AOwner)
    : TDazCustomDropDown(AOwner),
      FItems(std::make_unique<TImageItems>(this)),
      FItemAppearance(std::make_unique<TItemAppearance>(this)) {
  FItems->OnChange = [](TObject*) {};
  SetAutoSize(false);
  SetEditorEnabled(false);
  SetDropDownEnabled(true);
  SetCursor(crArrow);
  FTypeAhead = std::make_unique<TSelectorTypeAhead>(this);
  // The base constructor made the popup before this class existed.
  if (DropDownForm()) CreateItemSelector();
}

TDazImagePickerDropDown::~TDazImagePickerDropDown() = default;

void TDazImagePickerDropDown::CreateDropDownForm() {
  TDazCustomDropDown::CreateDropDownForm();
  CreateItemSelector();
}

void TDazImagePickerDropDown::CreateItemSelector() {
  if (!FItemSelector) {
    FItemSelector = new TDazCustomItemSelector(this);
    FItemSelector->SetParent(DropDownForm());
    FItemSelector->SetSelectorType(stImage);
    FItemSelector->SetBounds(0, 0, FItemSelector->Width(), kSelectorHeight);
  }
  FItemSelector->SetColor(DropDownColor());
  FItemSelector->UpdateSelectorPanel();
  SetDropDownControl(FItemSelector);
}

// ---- The pick. ----

void TDazImagePickerDropDown::SetItemIndex(int32_t value) {
  value = std::max(value, -1);
  if (value == FItemIndex || value >= FItems->Count()) return;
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
    if (FItems->Items(i)->ImageIndex() == value) {
      SetItemIndex(i);
      return;
    }
  }
  SetItemIndex(-1);
}

void TDazImagePickerDropDown::SelectFirst() {
  if (const int32_t to = MovedPickIndex(FItemIndex, FItems->Count(), TPickMove::First); to >= 0) SetItemIndex(to);
}

void TDazImagePickerDropDown::SelectLast() {
  if (const int32_t to = MovedPickIndex(FItemIndex, FItems->Count(), TPickMove::Last); to >= 0) SetItemIndex(to);
}

void TDazImagePickerDropDown::SelectNext() {
  if (const int32_t to = MovedPickIndex(FItemIndex, FItems->Count(), TPickMove::Next); to >= 0) SetItemIndex(to);
}

void TDazImagePickerDropDown::SelectPrevious() {
  if (const int32_t to = MovedPickIndex(FItemIndex, FItems->Count(), TPickMove::Previous); to >= 0) SetItemIndex(to);
}

// ---- Filling the list. ----

void TDazImagePickerDropDown::AddImagesFromFolder(const String& AFolder, bool SetImageCaption) {
  const String folder = ExtractFilePath(AFolder);
  TSearchRec entry;
  if (FindFirst(AFolder, faAnyFile, entry) != 0) return;
  do {
    if (entry.Attr & faDirectory) continue;
    TImageItem* item = FItems->Add();
    try {
      item->Image()->LoadFromFile(folder + entry.Name);
      if (SetImageCaption) item->SetCaption(entry.Name);
    } catch (const Exception&) {
      item->Image()->SetGraphic(nullptr);
    }
  } while (FindNext(entry) == 0);
  FindClose(entry);
}

void TDazImagePickerDropDown::AddImagesFromImageList() {
  if (!Images()) return;
  for (int32_t i = 0; i < Images()->Count(); ++i) FItems->Add()->SetImageIndex(i);
}

// ---- The selector in the popup. ----

void TDazImagePickerDropDown::LoadSelector() {
  if (!FItemSelector) return;
  FItemSelector->OnItemSelect = nullptr;
  FItemSelector->SetColumns(FColumns);
  FItemSelector->SetImages(Images());
  FItemSelector->SetItemLayout(FLayout);
  FItemSelector->SetColor(DropDownColor());
  FItemSelector->ItemAppearance()->Assign(FItemAppearance.get());
  TSelectorItems* items = FItemSelector->Items();
  {
    // One layout after all items are in, not one per caption.
    const TNotifyEvent arrange = std::exchange(items->OnChange, nullptr);
    items->Clear();
    for (int32_t i = 0; i < FItems->Count(); ++i) {
      const TImageItem* source = FItems->Items(i);
      TSelectorItem* item = items->Add();
      item->SetCaption(source->Caption());
      item->SetImage(source->Image());
      item->SetImageIndex(source->ImageIndex());
      item->SetHint(source->Hint());
    }
    items->OnChange = arrange;
  }
  FItemSelector->UpdateSelectorPanel();
  FItemSelector->SetItemIndex(FItemIndex);
  FItemSelector->OnItemSelect = [this](TObject*) { SelectorItemSelected(); };
  FItemSelector->SetShowHint(ShowHint());
}

void TDazImagePickerDropDown::BringSelectorUpToDate() {
  if (FItemSelector && (FItemSelector->Items()->Count() != FItems->Count() || FItemSelector->ItemIndex() != FItemIndex))
    LoadSelector();
}

void TDazImagePickerDropDown::SelectorItemSelected() {
  SetItemIndex(FItemSelector->ItemIndex());
  if (!FInternalCall) CloseDropDownForm(false);
}

void TDazImagePickerDropDown::MoveSelector(const std::function<void()>& move) {
  if (!FItemSelector) return;
  TScopedValue<bool> internal(FInternalCall, true);
  move();
}

void TDazImagePickerDropDown::BeforeDropDown() {
  TDazCustomDropDown::BeforeDropDown();
  LoadSelector();
  if (FItemSelector) {
    if (OnDrawItem)
      FItemSelector->OnDrawItem = [this](TObject*, TCanvas* Canvas, TRect R, int32_t Index) {
        OnDrawItem(this, Canvas, R, Index);
      };
    else
      FItemSelector->OnDrawItem = nullptr;
  }
  FOldItemIndex = FItemIndex;
}

void TDazImagePickerDropDown::CloseDropDownForm(bool CancelChanges) {
  // Only an open popup has a pick to go back to; keys pick with it closed.
  const bool open = DropDownForm() && DropDownForm()->Visible();
  TDazCustomDropDown::CloseDropDownForm(CancelChanges);
  if (CancelChanges && open) SetItemIndex(FOldItemIndex);
}

void TDazImagePickerDropDown::SizeDropDownForm() {
  if (!FItemSelector) return TDazCustomDropDown::SizeDropDownForm();
  FItemSelector->SetAlign(alNone);
  const TSize panel = FItemSelector->GetPanelSize();
  FItemSelector->SetBounds(FItemSelector->Left(), FItemSelector->Top(),
                           DropDownWidth() < 1 ? panel.cx : FItemSelector->Width(),
                           DropDownHeight() < 1 ? panel.cy : FItemSelector->Height());
  TDazCustomDropDown::SizeDropDownForm();
  if (FItemSelector->VertScrollBar()->IsScrollBarVisible()) {
    TDropDownForm* popup = DropDownForm();
    popup->SetBounds(popup->Left(), popup->Top(), popup->Width() + GetSystemMetrics(SM_CXVSCROLL), popup->Height());
  }
}

// ---- Wheel, keys and typing. ----

void TDazImagePickerDropDown::WheelStepDown() {
  if (!Enabled() || ReadOnly() || !FItemSelector) return;
  if (DroppedDown()) return FItemSelector->HotNext();
  BringSelectorUpToDate();
  MoveSelector([this] { FItemSelector->SelectNext(); });
}

void TDazImagePickerDropDown::WheelStepUp() {
  if (!Enabled() || ReadOnly() || !FItemSelector) return;
  if (DroppedDown()) return FItemSelector->HotPrevious();
  BringSelectorUpToDate();
  MoveSelector([this] { FItemSelector->SelectPrevious(); });
}

void TDazImagePickerDropDown::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN: {
      const WORD key = static_cast<WORD>(Message.WParam);
      bool enterTaken = false;
      if (Enabled() && DroppedDown() && key == VK_RETURN && FItemSelector && FItemSelector->ItemHot() >= 0) {
        FItemSelector->SetItemIndex(FItemSelector->ItemHot());
        enterTaken = true;
      }
      TDazCustomDropDown::Dispatch(Message);
      if (!Enabled() || GetKeyState(VK_MENU) < 0) return;
      if (key == VK_RETURN) {
        if (!enterTaken && OnSelect) OnSelect(this);
        return;
      }
      HandlePickerKey(key);
      return;
    }
    case WM_CHAR: {
      // Type-ahead searches by the character typed, so that keypad digits,
      // punctuation and letters beyond ASCII are found as they read.
      const auto ch = static_cast<char16_t>(Message.WParam);
      if (Enabled() && ch >= u' ' && GetKeyState(VK_CONTROL) >= 0) TypeAhead(ch);
      TDazCustomDropDown::Dispatch(Message);
      return;
    }
    case WM_PAINT:
      TDazCustomDropDown::Dispatch(Message);
      DrawSelectedImage();
      return;
    default: TDazCustomDropDown::Dispatch(Message); return;
  }
}

void TDazImagePickerDropDown::HandlePickerKey(WORD key) {
  if (!FItemSelector) return;
  HandleSelectorKey(key, {.Selector = FItemSelector,
                          .Open = DroppedDown(),
                          .EditorEnabled = EditorEnabled(),
                          .RowStep = FColumns,
                          .PageFrom =
                              [this] {
                                BringSelectorUpToDate();
                                return FItemSelector->ItemIndex();
                              },
                          .MoveInternally = [this](const std::function<void()>& move) { MoveSelector(move); },
                          .MoveClosed =
                              [this](WORD closedKey) {
                                if (closedKey == VK_HOME) SelectFirst();
                                if (closedKey == VK_END) SelectLast();
                                if (closedKey == VK_UP) SelectPrevious();
                                if (closedKey == VK_DOWN) SelectNext();
                              }});
}

void TDazImagePickerDropDown::TypeAhead(char16_t ch) {
  if (!FItemSelector) return;
  BringSelectorUpToDate();
  FTypeAhead->Type(ch, FItemSelector, [this](const std::function<void()>& move) { MoveSelector(move); });
}

// ---- Drawing and styles. ----

void TDazImagePickerDropDown::DrawReadOnlyFocus() {
  TDazCustomDropDown::DrawReadOnlyFocus();
  DrawSelectedImage();
}

void TDazImagePickerDropDown::DrawSelectedImage() {
  if (!HandleAllocated()) return;
  TRect rect{};
  SendMessage(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  HDC dc = GetDC(Handle());
  TCanvas canvas;
  canvas.SetHandle(dc);
  if (OnDrawSelectedImage) {
    OnDrawSelectedImage(this, &canvas, rect);
  } else if (FItemIndex >= 0 && FItemIndex < FItems->Count()) {
    const TImageItem* item = FItems->Items(FItemIndex);
    if (!item->Image()->Empty()) {
      canvas.Draw(rect.Left + (rect.Width() - item->Image()->Width()) / 2,
                  rect.Top + (rect.Height() - item->Image()->Height()) / 2, item->Image()->Graphic());
    } else if (Images() && item->ImageIndex() >= 0) {
      Images()->Draw(&canvas, rect.Left + (rect.Width() - Images()->Width()) / 2,
                     rect.Top + (rect.Height() - Images()->Height()) / 2, item->ImageIndex(), true);
    }
  }
  canvas.SetHandle(nullptr);
  ReleaseDC(Handle(), dc);
}

void TDazImagePickerDropDown::SetComponentStyle(TZUVStyle AStyle) {
  TDazCustomDropDown::SetComponentStyle(AStyle);
  ApplyItemAppearanceStyle(FItemAppearance.get(), AStyle);
}

void TDazImagePickerDropDown::SetSelectionColorStyle(TSelectionColorStyle value) {
  TDazCustomDropDown::SetSelectionColorStyle(value);
  // The picker's own appearance takes it too, or the next drop-down would
  // copy the old style back into the selector.
  FItemAppearance->SetColorStyle(value);
  if (FItemSelector) FItemSelector->ItemAppearance()->SetColorStyle(value);
}

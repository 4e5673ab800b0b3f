/*
 * Keeps the drop-down's pick and the selector in its popup in step. Items and settings flow one
 * way, through LoadSelector into the selector; a pick flows back through OnItemSelect and
 * SelectorItemSelected to SetItemIndex, which the descendants implement. FInternalCall, raised by
 * MoveInternally, separates a move that leaves the popup open from a choice that closes it. A
 * closed selector may hold old items or an old pick, so closed wheel steps, page keys and typing
 * call BringSelectorUpToDate before they move.
 */
#include "controls/dropdown/itemselector/item_selector_drop_down.h"

#include <cassert>
#include <utility>

#include "controls/dropdown/itemselector/selector_type_ahead.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/dropdown/styles/item_appearance_style.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window.h"

namespace {

// The selector's height before its first layout.
constexpr int32_t kSelectorHeight = 150;

}  // namespace

TItemSelectorDropDown::TItemSelectorDropDown(TComponent* AOwner, TSelectorType SelectorType)
    : TDazCustomDropDown(AOwner),
      FItemAppearance(std::make_unique<TItemAppearance>(this)),
      FTypeAhead(std::make_unique<TSelectorTypeAhead>(this)),
      FSelectorType(SelectorType) {
  SetAutoSize(false);
  SetDropDownEnabled(true);
}

TItemSelectorDropDown::~TItemSelectorDropDown() = default;

void TItemSelectorDropDown::ItemListChanged() {
  // This check comes first because the return below would skip it when the pick itself is still
  // valid. With 3 items left, a pick of 1 and an old pick of 5, the old one becomes -1 and the
  // pick stays.
  if (FOldItemIndex >= ItemCount()) FOldItemIndex = -1;
  if (FItemIndex < ItemCount()) return;
  // The field is written directly, so a descendant's SetItemIndex does not run for a pick that
  // vanished with its item.
  FItemIndex = -1;
  Invalidate();
}

void TItemSelectorDropDown::MovePick(TPickMove move) {
  // A result of -1 means the step changes nothing, so SetItemIndex is not called: Next on item 4
  // of 5 leaves the pick at 4.
  if (const int32_t to = MovedPickIndex(FItemIndex, ItemCount(), move); to >= 0) SetItemIndex(to);
}

// ---- The selector in the popup. ----

void TItemSelectorDropDown::CreateDropDownForm() {
  TDazCustomDropDown::CreateDropDownForm();
  CreatePopupControl();
}

void TItemSelectorDropDown::CreateItemSelector() {
  if (!FItemSelector) {
    // This component owns the selector as its parameter says, so the plain pointer is not deleted
    // here.
    FItemSelector = new TDazCustomItemSelector(this);
    FItemSelector->SetParent(DropDownForm());
    FItemSelector->SetSelectorType(FSelectorType);
    FItemSelector->SetBounds(0, 0, FItemSelector->Width(), kSelectorHeight);
    SetUpItemSelector();
  }
  // The colour and the hosting are renewed on each call, also when the selector already exists.
  FItemSelector->SetColor(DropDownColor());
  FItemSelector->UpdateSelectorPanel();
  SetDropDownControl(FItemSelector);
}

void TItemSelectorDropDown::LoadSelector() {
  if (!FItemSelector) return;
  // The handler stays off until the pick is set below; a report during loading would otherwise run
  // SelectorItemSelected, which writes the pick back and closes the popup.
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
    for (int32_t i = 0; i < ItemCount(); ++i) FillSelectorItem(items->Add(), i);
    items->OnChange = arrange;
  }
  // BringSelectorUpToDate relies on it: a loaded selector holds every item.
  assert(items->Count() == ItemCount());
  LoadSelectorSettings();
  FItemSelector->UpdateSelectorPanel();
  // The index refers to the new items, so it can only be set once they are all in.
  FItemSelector->SetItemIndex(FItemIndex);
  FItemSelector->OnItemSelect = [this](TObject*) { SelectorItemSelected(); };
  FItemSelector->SetShowHint(ShowHint());
}

// Compares only the item count and the pick, so a caption edited in place does not cause a load
// here.
void TItemSelectorDropDown::BringSelectorUpToDate() {
  if (FItemSelector && (FItemSelector->Items()->Count() != ItemCount() || FItemSelector->ItemIndex() != FItemIndex))
    LoadSelector();
}

void TItemSelectorDropDown::SelectorItemSelected() {
  SetItemIndex(FItemSelector->ItemIndex());
  if (!FInternalCall) CloseDropDownForm(false);
}

void TItemSelectorDropDown::MoveInternally(const std::function<void()>& move) {
  // A report the selector makes during the move reaches SelectorItemSelected while the flag is
  // true, so the pick is taken but the popup stays open.
  TScopedValue<bool> internal(FInternalCall, true);
  move();
}

void TItemSelectorDropDown::SizeDropDownForm() {
  if (!FItemSelector) return TDazCustomDropDown::SizeDropDownForm();
  // Alignment would override the bounds set below.
  FItemSelector->SetAlign(alNone);
  // A drop-down size below 1 means fit the panel. With DropDownWidth 0, DropDownHeight 200 and a
  // panel of 120 by 90, the selector becomes 120 wide and keeps its current height.
  const TSize panel = FItemSelector->GetPanelSize();
  FItemSelector->SetBounds(FItemSelector->Left(), FItemSelector->Top(),
                           DropDownWidth() < 1 ? panel.cx : FItemSelector->Width(),
                           DropDownHeight() < 1 ? panel.cy : FItemSelector->Height());
  TDazCustomDropDown::SizeDropDownForm();
  TDropDownForm* popup = DropDownForm();
  int32_t width = popup->Width();
  // The popup's border runs inside it on the left and the right as well: a
  // popup only as wide as the panel left the selector narrower than its
  // items, so that it scrolled them sideways and its scroll bar covered a
  // list of one row whole. The popup takes the border's width beside the panel.
  if (DropDownWidth() < 1) width += 2 * DropDownBorderWidth();
  // The scroll bar's width is added for a fixed drop-down width too. A fitted popup of 120 with a
  // border of 1 and a bar of 17 ends at 120 + 2 + 17 = 139.
  if (FItemSelector->VertScrollBar()->IsScrollBarVisible()) width += GetSystemMetrics(SM_CXVSCROLL);
  popup->SetBounds(popup->Left(), popup->Top(), width, popup->Height());
}

// ---- Wheel, keys and typing. ----

void TItemSelectorDropDown::WheelStepDown() {
  if (!Enabled() || ReadOnly() || !FItemSelector) return;
  // In an open popup the wheel moves the hot item rather than the pick; Enter can then take it
  // through PickHotItem.
  if (DroppedDown()) return FItemSelector->HotNext();
  BringSelectorUpToDate();
  MoveInternally([this] { FItemSelector->SelectNext(); });
}

void TItemSelectorDropDown::WheelStepUp() {
  if (!Enabled() || ReadOnly() || !FItemSelector) return;
  if (DroppedDown()) return FItemSelector->HotPrevious();
  BringSelectorUpToDate();
  MoveInternally([this] { FItemSelector->SelectPrevious(); });
}

TSelectorKeyMoves TItemSelectorDropDown::ListKeyMoves() {
  // The callbacks capture this object, so the result must not outlive it; KeyAfterEdit uses it at
  // once. A row is FColumns items long: with 3 columns, Down leads from item 4 to item 7.
  return {.Selector = FItemSelector,
          .Open = DroppedDown(),
          .EditorEnabled = EditorEnabled(),
          .RowStep = FColumns,
          .PageFrom =
              [this] {
                // The selector is used without a null test here because HandleSelectorKey asks for
                // PageFrom only after testing it.
                BringSelectorUpToDate();
                return FItemSelector->ItemIndex();
              },
          .MoveInternally = [this](const std::function<void()>& move) { MoveInternally(move); },
          .MoveClosed =
              [this](WORD closedKey) {
                if (closedKey == VK_HOME) MovePick(TPickMove::First);
                if (closedKey == VK_END) MovePick(TPickMove::Last);
                if (closedKey == VK_UP) MovePick(TPickMove::Previous);
                if (closedKey == VK_DOWN) MovePick(TPickMove::Next);
              }};
}

void TItemSelectorDropDown::TypeAhead(char16_t ch) {
  if (!FItemSelector) return;
  BringSelectorUpToDate();
  FTypeAhead->Type(ch, FItemSelector, [this](const std::function<void()>& move) { MoveInternally(move); });
}

bool TItemSelectorDropDown::PickHotItem() {
  if (!FItemSelector || FItemSelector->ItemHot() < 0) return false;
  // Runs outside MoveInternally, so the selector's report of this pick also closes the popup.
  FItemSelector->SetItemIndex(FItemSelector->ItemHot());
  return true;
}

void TItemSelectorDropDown::KeyAfterEdit(WORD key, bool enterTaken) {
  if (key == VK_RETURN) {
    // An Enter that took the hot item raises no further OnSelect here; any other Enter does.
    if (!enterTaken && OnSelect) OnSelect(this);
    return;
  }
  if (FItemSelector) HandleSelectorKey(key, ListKeyMoves());
}

void TItemSelectorDropDown::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN: {
      const WORD key = static_cast<WORD>(Message.WParam);
      // GetKeyState is negative while a key is down, so this holds only without Alt. Alt
      // combinations skip SwallowKey and KeyAfterEdit but still reach the edit.
      if (Enabled() && GetKeyState(VK_MENU) >= 0 && SwallowKey(key)) {
        Message.Result = 0;
        Message.WParam = 0;
        return;
      }
      // Worked out before the edit sees the key, so that the popup state and the hot item are read
      // as they stood when Enter was pressed.
      const bool enterTaken = Enabled() && DroppedDown() && key == VK_RETURN && PickHotItem();
      TDazCustomDropDown::Dispatch(Message);
      if (Enabled() && GetKeyState(VK_MENU) >= 0) KeyAfterEdit(key, enterTaken);
      return;
    }
    case WM_CHAR: {
      // Type-ahead searches by the character typed, so that keypad digits,
      // punctuation and letters beyond ASCII are found as they read.
      const auto ch = static_cast<char16_t>(Message.WParam);
      // Characters below the space are control codes such as Backspace and Escape; they and
      // characters typed with Ctrl go to the edit without a search.
      if (Enabled() && ch >= u' ' && GetKeyState(VK_CONTROL) >= 0) TypeAhead(ch);
      TDazCustomDropDown::Dispatch(Message);
      return;
    }
    case WM_PAINT:
      TDazCustomDropDown::Dispatch(Message);
      DrawSelectedItem();
      return;
    default: TDazCustomDropDown::Dispatch(Message); return;
  }
}

// ---- Drawing and styles. ----

void TItemSelectorDropDown::DrawReadOnlyFocus() {
  TDazCustomDropDown::DrawReadOnlyFocus();
  DrawSelectedItem();
}

void TItemSelectorDropDown::SetComponentStyle(TZUVStyle AStyle) {
  TDazCustomDropDown::SetComponentStyle(AStyle);
  ApplyItemAppearanceStyle(FItemAppearance.get(), AStyle);
}

void TItemSelectorDropDown::SetSelectionColorStyle(TSelectionColorStyle value) {
  TDazCustomDropDown::SetSelectionColorStyle(value);
  FItemAppearance->SetColorStyle(value);
  if (FItemSelector) FItemSelector->ItemAppearance()->SetColorStyle(value);
}

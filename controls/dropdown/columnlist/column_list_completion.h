/*
 * Completes the edit's text from the lookup texts and moves the item index by steps. HandleKeyDown
 * records in FWorkMode whether the pressed key may complete, so it has to run before the
 * HandleTextChange that the same key causes. HandleTextChange writes the completed text and leaves
 * its item waiting in FItemIdx and FItemSel; TakeCompletedItem later makes it the selected item
 * through SetItemIndex. The stepping methods also go through SetItemIndex and stop at both ends
 * instead of wrapping round.
 */
#pragma once
// TColumnListDropDown: the edit's completion from the lookup texts and the
// keys that step through the items.
#include <algorithm>

#include "controls/dropdown/columnlist/column_list_drop_down.h"
#include "controls/dropdown/edit/lookup_completion.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"

namespace dropdown {

namespace columnlist {

constexpr int32_t kPageStep = 10;

}  // namespace columnlist

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::HandleKeyDown(WORD& Key, TShiftState Shift) {
  if (!CompletionActive()) {
    TDazCustomDropDown::HandleKeyDown(Key, Shift);
    return;
  }
  // Backspace, Delete and Escape turn completion off for the change that follows; otherwise a
  // deleted rest would be completed again at once.
  FWorkMode = Key != VK_BACK && Key != VK_ESCAPE && Key != VK_DELETE;
  if (Key == VK_RETURN) {
    const int32_t found = FLookupItems->IndexOf(Text());
    if (found >= 0) {
      {
        // A change raised by SetWindowText must not be completed. The old FWorkMode is back when
        // this block ends, before HandleTextChange runs.
        TScopedValue<bool> noCompletion(FWorkMode, false);
        SetWindowText(FLookupItems->Strings(found));
      }
      SetItemIndex(found);
      HandleTextChange();
    }
    if (FReturnIsTab) {
      // Posted rather than sent, so the Tab is handled after this key-down has returned. Key
      // becomes 0 and the base never sees the Enter.
      if (HandleAllocated()) PostMessage(Handle(), WM_KEYDOWN, VK_TAB, 0);
      Key = 0;
      return;
    }
  }
  TDazCustomDropDown::HandleKeyDown(Key, Shift);
  if (Key == VK_ESCAPE) SetItemIndex(FLookupItems->IndexOf(Text()));
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::HandleTextChange() {
  // A new change drops a completion still waiting, so TakeCompletedItem cannot select an item that
  // belonged to older text.
  FItemChange = false;
  TDazCustomDropDown::Change();
  if (Designing() || !FWorkMode || !CompletionActive()) return;
  const String text = WindowText();
  SetModifiedState(!text.empty());
  // Only the text before the caret counts as typed: "Berlin" with the caret at 3 gives "Ber". The
  // caret is clamped to the text's length.
  const String typed = text.substr(0, std::min<size_t>(std::max(SelStart(), 0), text.size()));
  // Nothing typed completes nothing: an emptied edit stays empty.
  if (typed.empty()) return;
  TScopedValue<bool> noCompletion(FWorkMode, false);
  if (const auto completion = CompleteFromLookup(*FLookupItems, typed, FMatchCase)) {
    SetWindowText(completion->Text);
    // Set after SetWindowText: a change raised by that call would enter this method again and
    // clear FItemChange.
    FItemIndex = FItemIdx = completion->Index;
    FItemSel = completion->SelStart;
    FItemChange = true;
    SetSelStart(completion->SelStart);
    SetSelLength(completion->SelLength);
    return;
  }
  // Without a match the text behind the caret is cut off, which also removes the rest of an
  // earlier completion.
  if (typed != text) SetWindowText(typed);
  SetSelStart(static_cast<int32_t>(typed.size()));
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::TakeCompletedItem() {
  if (!FItemChange) return;
  SetItemIndex(FItemIdx);
  const int32_t length = static_cast<int32_t>(WindowText().size());
  SetSelStart(FItemSel);
  SetSelLength(std::max(length - FItemSel, 0));
  FItemChange = false;
}

// Stepping.

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::SelectFirst() {
  if (ItemCount() > 0) SetItemIndex(0);
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::SelectLast() {
  if (ItemCount() > 0) SetItemIndex(ItemCount() - 1);
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::SelectNext() {
  if (ItemCount() == 0) return;
  SetItemIndex(FItemIndex < 0 ? 0 : std::min(FItemIndex + 1, ItemCount() - 1));
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::SelectPrevious() {
  if (ItemCount() == 0) return;
  SetItemIndex(FItemIndex < 0 ? 0 : std::max(FItemIndex - 1, 0));
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::SelectNextPage() {
  if (ItemCount() == 0) return;
  // From index 15 of 20 items this gives min(25, 19) = 19. With nothing selected (-1) it goes to
  // the first item.
  SetItemIndex(FItemIndex < 0 ? 0 : std::min(FItemIndex + columnlist::kPageStep, ItemCount() - 1));
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::SelectPreviousPage() {
  if (ItemCount() == 0) return;
  SetItemIndex(FItemIndex < 0 ? 0 : std::max(FItemIndex - columnlist::kPageStep, 0));
}

}  // namespace dropdown

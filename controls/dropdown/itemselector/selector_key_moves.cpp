/*
 * Turns a key into a target index or a step and carries it out through the callbacks in
 * TSelectorKeyMoves, so it depends on the selector but not on the drop-down's class. Range checks
 * for computed indexes sit in SelectSelectorItem.
 */
#include "controls/dropdown/itemselector/selector_key_moves.h"

#include <algorithm>

#include "controls/dropdown/itemselector/daz_custom_item_selector.h"
#include "platform/ui/windowing/keyboard.h"

void SelectSelectorItem(TDazCustomItemSelector* selector, int32_t index, const TInternalSelectorMove& moveInternally) {
  if (!selector || index < 0 || index >= selector->Items()->Count()) return;
  moveInternally([&] {
    selector->SetItemIndex(index);
    selector->ScrollItemInView(index);
  });
}

void HandleSelectorKey(WORD key, const TSelectorKeyMoves& moves) {
  TDazCustomItemSelector* selector = moves.Selector;
  const bool inList = moves.Open && selector;
  switch (key) {
    case VK_PRIOR:
    case VK_NEXT: {
      if (!selector) return;
      // Asked before the rows are counted, since bringing the selector up to date can change how
      // many are visible.
      const int32_t from = moves.PageFrom();
      const int32_t page = selector->GetVisibleItemCount();
      if (moves.PageNeedsVisibleRows && page <= 0) return;
      const int32_t last = selector->Items()->Count() - 1;
      // Page moves stop at the ends: with 10 items and a page of 5, PageUp from 2 gives 0 and
      // PageDown from 8 gives 9. In an empty list the result is out of range and ignored.
      SelectSelectorItem(selector, key == VK_PRIOR ? std::max(from - page, 0) : std::min(from + page, last),
                         moves.MoveInternally);
      return;
    }
    case VK_HOME:
    case VK_END:
      if (inList)
        moves.MoveInternally([&] { key == VK_HOME ? selector->SelectFirst() : selector->SelectLast(); });
      else
        moves.MoveClosed(key);
      return;
    case VK_LEFT:
    case VK_RIGHT:
      // With the editor enabled, Left and Right are left to its caret.
      if (inList && !moves.EditorEnabled)
        moves.MoveInternally([&] { key == VK_LEFT ? selector->SelectPrevious() : selector->SelectNext(); });
      return;
    case VK_UP:
    case VK_DOWN:
      if (inList) {
        const int32_t current = selector->ItemIndex();
        const int32_t step = key == VK_UP ? -moves.RowStep : moves.RowStep;
        // Not clamped, unlike the page keys: with 7 items and a row of 3, Down from 5 gives 8,
        // which is ignored, so the pick stays.
        SelectSelectorItem(selector, current < 0 ? 0 : current + step, moves.MoveInternally);
      } else {
        moves.MoveClosed(key);
      }
      return;
    default: return;
  }
}

int32_t MovedPickIndex(int32_t current, int32_t count, TPickMove move) {
  if (count <= 0) return -1;
  switch (move) {
    case TPickMove::First: return 0;
    case TPickMove::Last: return count - 1;
    case TPickMove::Next: return current < 0 ? 0 : current < count - 1 ? current + 1 : -1;
    case TPickMove::Previous: return current < 0 ? 0 : current > 0 ? current - 1 : -1;
  }
  return -1;
}

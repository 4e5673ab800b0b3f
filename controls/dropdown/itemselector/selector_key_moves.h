#pragma once
// The keys that move the pick of a drop-down hosting an item selector
// (Home, End, Left, Right, Up, Down, PageUp, PageDown). With the popup open
// they move the selector's own pick, as an internal move so that the popup
// stays open; with it closed the drop-down steps its own pick.
#include <cstdint>
#include <functional>

#include "platform/ui/windowing/win_types.h"

class TDazCustomItemSelector;

// Runs a move of the selector's pick as an internal move of the drop-down.
using TInternalSelectorMove = std::function<void(const std::function<void()>&)>;

struct TSelectorKeyMoves {
  // May be null: then only the closed moves happen.
  TDazCustomItemSelector* Selector = nullptr;
  bool Open = false;
  bool EditorEnabled = false;
  // How far Up and Down move in the open list: the length of a row.
  int32_t RowStep = 1;
  // Whether the page keys do nothing while no row is visible.
  bool PageNeedsVisibleRows = true;
  // Brings the selector up to date and returns the index a page key moves from.
  std::function<int32_t()> PageFrom;
  TInternalSelectorMove MoveInternally;
  // Home, End, Up or Down while the selector is not open.
  std::function<void(WORD key)> MoveClosed;
};

// Selects `index` in the selector and scrolls it into view; an index out of range is ignored.
void SelectSelectorItem(TDazCustomItemSelector* selector, int32_t index, const TInternalSelectorMove& moveInternally);

// Other keys are ignored.
void HandleSelectorKey(WORD key, const TSelectorKeyMoves& moves);

// The closed drop-down's steps through its own pick.
enum class TPickMove { First, Last, Next, Previous };

// The pick a step leads to from `current` (-1: none) in a list of `count`
// items: the first or last item, the next or previous one (item 0 when none
// is picked); -1 when the step changes nothing (an empty list, or the end).
int32_t MovedPickIndex(int32_t current, int32_t count, TPickMove move);

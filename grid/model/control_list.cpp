/*
 * Keeps the items that tie controls to cells, and finds them by position, by cell or by window
 * handle with a scan from the front. Positions are checked before they reach the vector, which
 * does not check them itself.
 */
#include "grid/model/control_list.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/messages.h"

namespace {
void CheckIndex(int32_t index, int32_t count) {
  if (index < 0 || index >= count) throw EListError(Format(Messages::SListIndexError, {index}));
}
}  // namespace

TControlItem* TControlList::Control(int32_t Index) const {
  CheckIndex(Index, Count());
  return FItems[static_cast<size_t>(Index)].get();
}

void TControlList::AddControl(int32_t X, int32_t Y, TControl* AObject) {
  FItems.push_back(std::make_unique<TControlItem>(X, Y, AObject));
}

int32_t TControlList::ControlIndex(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (FItems[static_cast<size_t>(i)]->X() == X && FItems[static_cast<size_t>(i)]->Y() == Y) return i;
  return -1;
}

bool TControlList::HasHandle(HWND Handle) const {
  for (const auto& item : FItems)
    if (auto* window = dynamic_cast<TWinControl*>(item->Control()); window && window->Handle() == Handle) return true;
  return false;
}

void TControlList::RemoveControl(int32_t i) {
  CheckIndex(i, Count());
  // Later items move down by one, so a loop that removes while counting up would skip the item
  // after each removed one.
  FItems.erase(FItems.begin() + i);
}

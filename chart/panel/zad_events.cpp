/*
 * Keeps a panel's listeners as unowned pointers in the order they joined, each at most once; Add
 * and Remove both look the pointer up through IndexOf, and removal moves later listeners down one
 * index.
 */
#include "chart/panel/zad_events.h"

#include <algorithm>

int32_t TZadEventListeners::IndexOf(IZadEventListener* Listener) const {
  const auto found = std::find(FItems.begin(), FItems.end(), Listener);
  return found == FItems.end() ? -1 : static_cast<int32_t>(found - FItems.begin());
}

int32_t TZadEventListeners::Add(IZadEventListener* Listener) {
  const int32_t index = IndexOf(Listener);
  if (index >= 0) return index;
  FItems.push_back(Listener);
  return Count() - 1;
}

int32_t TZadEventListeners::Remove(IZadEventListener* Listener) {
  const int32_t index = IndexOf(Listener);
  if (index >= 0) FItems.erase(FItems.begin() + index);
  return index;
}

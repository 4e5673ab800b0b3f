/*
 * Keeps the pointers in a vector and reports changes through the virtual Notify, which subclasses
 * override to react to items coming and going. Notify runs after the vector has changed. Exchange,
 * Move, Sort and Pack send no notification.
 */
#include "platform/rtl/list.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/merge_sort.h"
#include "platform/rtl/messages.h"

// Inside this destructor Notify is TList's own empty one, so a subclass that acts on deleted items
// must clear the list in its own destructor.
TList::~TList() { TList::Clear(); }

void TList::Error(const char16_t* message, int32_t value) { throw EListError(message, {value}); }

void TList::CheckIndex(int32_t index) const {
  if (index < 0 || index >= Count()) Error(Messages::SListIndexError, index);
}

void TList::SetCount(int32_t count) {
  if (count < 0 || count > MaxListSize) Error(Messages::SListCountError, count);
  if (count > FCapacity) SetCapacity(count);
  if (count > Count()) {
    FItems.resize(count, nullptr);
    return;
  }
  while (Count() > count) Delete(Count() - 1);
}

void TList::SetCapacity(int32_t capacity) {
  if (capacity < Count() || capacity > MaxListSize) Error(Messages::SListCapacityError, capacity);
  FCapacity = capacity;
  // Reserving never shrinks a vector, so a lower capacity changes FCapacity but frees no memory.
  FItems.reserve(capacity);
}

void* TList::Items(int32_t index) const {
  CheckIndex(index);
  return FItems[index];
}

void TList::SetItems(int32_t index, void* item) {
  CheckIndex(index);
  void* old = FItems[index];
  // Storing the same pointer again must not report it deleted, since it stays in the list.
  if (old == item) return;
  FItems[index] = item;
  if (old) Notify(old, lnDeleted);
  if (item) Notify(item, lnAdded);
}

int32_t TList::Add(void* item) {
  const int32_t index = Count();
  Insert(index, item);
  return index;
}

void TList::Insert(int32_t index, void* item) {
  if (index < 0 || index > Count()) Error(Messages::SListIndexError, index);
  // An empty list grows through capacities 4, 8, 26 and 48. At MaxListSize the capacity stays put
  // and the next check raises.
  if (Count() == FCapacity) SetCapacity(std::min(MaxListSize, FCapacity < 8 ? FCapacity + 4 : FCapacity + FCapacity / 4 + 16));
  if (Count() == MaxListSize) Error(Messages::SListCountError, index);
  FItems.insert(FItems.begin() + index, item);
  if (item) Notify(item, lnAdded);
}

void TList::Delete(int32_t index) {
  CheckIndex(index);
  void* item = FItems[index];
  FItems.erase(FItems.begin() + index);
  if (item) Notify(item, lnDeleted);
}

int32_t TList::Remove(void* item) {
  const int32_t index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* item) {
  const int32_t index = IndexOf(item);
  if (index < 0) return nullptr;
  FItems.erase(FItems.begin() + index);
  Notify(item, lnExtracted);
  return item;
}

int32_t TList::IndexOf(void* item) const {
  const auto found = std::find(FItems.begin(), FItems.end(), item);
  return found == FItems.end() ? -1 : static_cast<int32_t>(found - FItems.begin());
}

void TList::Exchange(int32_t index1, int32_t index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  std::swap(FItems[index1], FItems[index2]);
}

// newIndex is the place in the finished list: moving 0 to 2 in a, b, c, d gives b, c, a, d.
void TList::Move(int32_t curIndex, int32_t newIndex) {
  if (curIndex == newIndex) return;
  CheckIndex(curIndex);
  CheckIndex(newIndex);
  void* item = FItems[curIndex];
  FItems.erase(FItems.begin() + curIndex);
  FItems.insert(FItems.begin() + newIndex, item);
}

void TList::Pack() { FItems.erase(std::remove(FItems.begin(), FItems.end(), nullptr), FItems.end()); }

void TList::Clear() {
  // The items must go first, as SetCapacity refuses a capacity below the count.
  SetCount(0);
  SetCapacity(0);
}

void TList::Sort(const TListSortCompare& compare) {
  MergeSort(FItems, [&compare](void* a, void* b) { return compare(a, b) < 0; });
}

void TList::Notify(void*, TListNotification) {}

#pragma once
// `TList`: the class library's list of untyped pointers. A bad index raises
// EListError with the list-index message.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rtl/object.h"

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

class TList : public TObject {
 public:
  // Compares two items: < 0, 0 or > 0.
  using TListSortCompare = std::function<int(void* item1, void* item2)>;
  // The largest number of items a list holds.
  static constexpr int32_t MaxListSize = INT32_MAX / 16;

  ~TList() override;

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // Grows with nil items or shrinks (deleting the items past the new count).
  void SetCount(int32_t count);
  int32_t Capacity() const { return FCapacity; }
  void SetCapacity(int32_t capacity);

  void* Items(int32_t index) const;
  void SetItems(int32_t index, void* item);
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }

  int32_t Add(void* item);
  void Insert(int32_t index, void* item);
  void Delete(int32_t index);
  // Deletes the first occurrence; returns its former index or -1.
  int32_t Remove(void* item);
  // Takes the item out without the "deleted" notification; nil when absent.
  void* Extract(void* item);
  int32_t IndexOf(void* item) const;
  void Exchange(int32_t index1, int32_t index2);
  void Move(int32_t curIndex, int32_t newIndex);
  // Removes every nil item.
  void Pack();
  virtual void Clear();
  void Sort(const TListSortCompare& compare);

 protected:
  // Called after an item was added and after one was taken out of the list.
  virtual void Notify(void* item, TListNotification action);
  [[noreturn]] static void Error(const char16_t* message, int32_t value);

 private:
  void CheckIndex(int32_t index) const;
  std::vector<void*> FItems;
  int32_t FCapacity = 0;
};

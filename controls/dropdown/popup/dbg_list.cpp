/*
 * Puts an upper-bound check with its own error text in front of the list's item access, and copies
 * another list's pointers, not the objects behind them.
 */
#include "controls/dropdown/popup/dbg_list.h"

#include "platform/rtl/exceptions.h"

void* TDbgList::ItemsEx(int32_t Index) const {
  if (Index >= Count()) throw Exception(u"Index out of bounds in list read access");
  return Items(Index);
}

void TDbgList::SetItemsEx(int32_t Index, void* Item) {
  if (Index >= Count()) throw Exception(u"Index out of bounds in list write access");
  SetItems(Index, Item);
}

void TDbgList::AssignList(const TList& ListA) {
  Clear();
  for (int32_t i = 0; i < ListA.Count(); ++i) Add(ListA.Items(i));
}

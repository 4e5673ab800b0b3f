#pragma once
// `TDbgList`: a list whose checked item access raises its own error for an
// index at or beyond the end.
#include "platform/rtl/list.h"

class TDbgList : public TList {
 public:
  // An index at or beyond Count raises Exception "Index out of bounds in list
  // read access" ("... write access" when storing); a negative index raises
  // the list's own index error.
  void* ItemsEx(int32_t Index) const;
  void SetItemsEx(int32_t Index, void* Item);
  // Clears the list, then appends every item of ListA in order.
  void AssignList(const TList& ListA);
};

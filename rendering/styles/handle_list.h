#pragma once
// `THandleList`: a list of window handles.
#include "platform/rtl/list.h"
#include "platform/ui/windowing/win_types.h"

class THandleList : public TList {
 public:
  void Add(HWND Value) { TList::Add(Value); }
  void Insert(int32_t Index, HWND Value) { TList::Insert(Index, Value); }
  void Delete(int32_t Index) { TList::Delete(Index); }
  // Removes the first equal entry; nothing when there is none.
  void DeleteValue(HWND Value);
  bool HasValue(HWND Value) const { return IndexOf(Value) >= 0; }
  HWND GetInteger(int32_t Index) const { return static_cast<HWND>(Items(Index)); }
  void SetInteger(int32_t Index, HWND Value) { SetItems(Index, Value); }
};

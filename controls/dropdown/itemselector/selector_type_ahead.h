#pragma once
// `TSelectorTypeAhead`: the search typed into a picker that hosts an item
// selector. Characters typed within half a second of a burst's first one
// search on together; the burst then ends and the next character starts anew.
#include "controls/dropdown/itemselector/selector_key_moves.h"
#include "platform/rtl/strings.h"

class TComponent;
class TTimer;

class TSelectorTypeAhead {
 public:
  // The timer that ends a burst belongs to `owner`.
  explicit TSelectorTypeAhead(TComponent* owner);
  ~TSelectorTypeAhead();
  TSelectorTypeAhead(const TSelectorTypeAhead&) = delete;
  TSelectorTypeAhead& operator=(const TSelectorTypeAhead&) = delete;

  // Adds `ch` to the search and looks the search up in `selector` as an internal move.
  void Type(char16_t ch, TDazCustomItemSelector* selector, const TInternalSelectorMove& moveInternally);

 private:
  TTimer* FTimer = nullptr;
  String FSearch;
};

#pragma once
// `ITRevUvarorEvurSelect`: an object that follows the grid's current cell.
// The grid keeps one listener, counted as a reference, and tells it each time
// the current cell moves.
#include <cstdint>

#include "platform/rtl/com_object.h"

class ITRevUvarorEvurSelect : public IUnknown {
 public:
  // The current cell moves to (ACol, ARow).
  virtual void SelectionChanged(int32_t ACol, int32_t ARow) = 0;
};

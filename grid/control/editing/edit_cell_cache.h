#pragma once
// `TEditCellCache`: the stored text of the current cell, taken when the cell
// becomes current and when its edit starts; the grid's RestoreCellCache puts
// it back into the cell (an editor's Escape).
#include "platform/rtl/strings.h"

class TEditCellCache {
 public:
  void Take(const String& Text) { FText = Text; }
  const String& Text() const { return FText; }

 private:
  String FText;
};

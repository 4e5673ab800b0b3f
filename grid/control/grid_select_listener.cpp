// The selection listener: one counted reference, told of each move of the
// current cell.
#include "grid/control/grid_control.h"

void TRevUvarorEvur::RegisterSelListener(ITRevUvarorEvurSelect* AListener) { FSelListener = AListener; }

void TRevUvarorEvur::UnRegisterSelListener(ITRevUvarorEvurSelect* /*AListener*/) { FSelListener.Reset(); }

bool TRevUvarorEvur::SelectCell(int32_t ACol, int32_t ARow) {
  const bool allowed = TBaseGrid::SelectCell(ACol, ARow);
  if (allowed && FSelListener) FSelListener->SelectionChanged(ACol, ARow);
  return allowed;
}

#include "grid/companions/search_panel.h"

#include "grid/control/core/grid_owner.h"

TSearchPanel::TSearchPanel(TComponent* AOwner) : TCustomPanel(AOwner), FGrid(GridOfOwner(AOwner)) {}

void TSearchPanel::SetColorTo(TColor value) {
  FColorTo = value;
  Invalidate();
}

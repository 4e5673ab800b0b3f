#include "grid/companions/footer_panel.h"

#include "grid/control/core/grid_owner.h"

TFooterPanel::TFooterPanel(TComponent* AOwner) : TCustomPanel(AOwner), FGrid(GridOfOwner(AOwner)) {}

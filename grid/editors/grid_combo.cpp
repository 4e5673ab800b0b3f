/*
 * Binds the combo box to the grid that owns it.
 */
#include "grid/editors/grid_combo.h"

#include "grid/control/core/grid_owner.h"

TGridCombo::TGridCombo(TComponent* AOwner) : TZezComboBox(AOwner), FGrid(GridOfOwner(AOwner)) { SetButtonWidth(16); }

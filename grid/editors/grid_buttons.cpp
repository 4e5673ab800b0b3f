/*
 * Both controls take their grid from the owner at construction and keep that pointer.
 */
#include "grid/editors/grid_buttons.h"

#include "grid/control/core/grid_owner.h"

TGridCheckBox::TGridCheckBox(TComponent* AOwner) : TCheckBox(AOwner), FGrid(GridOfOwner(AOwner)) {}

TGridButton::TGridButton(TComponent* AOwner) : TButton(AOwner), FGrid(GridOfOwner(AOwner)) {}

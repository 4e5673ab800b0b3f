/*
 * Both button editors take their grid from the owner at construction.
 */
#include "grid/editors/grid_edit_btn.h"

#include "grid/control/core/grid_owner.h"

TGridEditBtn::TGridEditBtn(TComponent* AOwner) : TZezEditBtn(AOwner), FGrid(GridOfOwner(AOwner)) {}

TGridUnitEditBtn::TGridUnitEditBtn(TComponent* AOwner) : TZezUnitEditBtn(AOwner), FGrid(GridOfOwner(AOwner)) {}

// The grid's reaction to scrolling: backgrounds that do not scroll with the
// cells are repainted, a special editor closes (the text editor travels
// with its cell), and the flat bars, the footer, the cell controls, the
// synchronised grid and the thin scroll controls follow the new position.
#include "grid/companions/scroll_control.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/editing/grid_editor_kinds.h"
#include "grid/options/background.h"
#include "grid/options/sync_grid.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/scroll_bars.h"

void TRevUvarorEvur::TopLeftChanged() {
  TBaseGrid::TopLeftChanged();
  const TGridRect selection = Selection();
  if (FSelectionRectangle && selection.Bottom > selection.Top) Invalidate();
  // A picture fixed to the window or tiled, and a gradient over the whole
  // grid, are painted anew wherever the cells moved.
  const TBitmap* picture = FBackGround->Bitmap();
  const bool hasPicture = picture && !picture->Empty();
  const TBackGroundDisplay display = FBackGround->Display();
  if ((hasPicture && (display == bdFixed || display == bdTile)) ||
      ((display == bdGradientHorz || display == bdGradientVert) && FBackGround->ColorTo() != clNone))
    Invalidate();
  if (FEditMode && !IsTextEditorKind(FEditControl)) HideInplaceEdit();
  CopyScrollInfoToFlat(SB_VERT);
  CopyScrollInfoToFlat(SB_HORZ);
  UpdateFooter();
  CellControlsUpdate(false);
  FOldLeftCol = LeftCol();
  FOldTopRow = TopRow();
  if (ComponentState().Contains(csDesigning)) Invalidate();
  TSyncGrid* sync = FSyncGrid.get();
  if (TStringGrid* other = sync->Grid()) {
    if (sync->ScrollVertical()) other->SetTopRow(TopRow());
    if (sync->ScrollHorizontal()) other->SetLeftCol(LeftCol());
  }
  for (TScrollControl* control : {FVertScrollControl, FHorzScrollControl})
    if (control) control->Invalidate();
}

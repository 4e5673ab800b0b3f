/*
 * Paints a cell off screen: the cell's size, taken from the column's own width if the column is
 * hidden, fixes the bitmap, and the object held by the cell's graphic then draws into it.
 */
#include "grid/control/cellobjects/interfaced_cell_bitmap.h"

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/grid_cell_object.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics_objects.h"

TSize StoredCellSize(TRevUvarorEvur& Grid, int32_t RealCol, int32_t Row) {
  // A hidden column has no display column to pass to CellSize, so width and height are read
  // separately.
  if (Grid.IsHiddenColumn(RealCol)) return {Grid.AllColWidths(RealCol), Grid.RowHeights(Row)};
  return Grid.CellSize(Grid.RealToDisplCol(RealCol), Row);
}

std::unique_ptr<TBitmap> InterfacedCellBitmap(TRevUvarorEvur& Grid, const TCellGraphic& Graphic, int32_t RealCol,
                                              int32_t Row) {
  auto* object = dynamic_cast<IGridCellObject*>(Graphic.CellBitmap());
  if (!object) return nullptr;
  const TSize cell = StoredCellSize(Grid, RealCol, Row);
  // Tested before the bitmap is made, so a column or row of zero size yields null.
  if (cell.cx <= 0 || cell.cy <= 0) return nullptr;
  auto bitmap = std::make_unique<TBitmap>(cell.cx, cell.cy);
  // The background goes on first, so whatever the object leaves unpainted shows the grid's colour.
  bitmap->Canvas()->Brush()->SetColor(Grid.Color());
  bitmap->Canvas()->FillRect(Rect(0, 0, cell.cx, cell.cy));
  object->Draw(bitmap->Canvas(), Rect(0, 0, cell.cx, cell.cy), &Grid, false, RealCol, Row);
  return bitmap;
}

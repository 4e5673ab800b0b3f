/*
 * Fills a cell's record from its grid, copies it to another record, finds the base cell of a
 * merged area, and asks the grid for a repaint when a visible property changes. The setters here
 * store the value first and then go through RepaintOwnerCell, which relies on the record's owner
 * column and row being current.
 */
#include "grid/model/cell_properties.h"

#include "grid/model/base_grid.h"

TCellProperties::TCellProperties(TBaseGrid* AOwner, int32_t ACol, int32_t ARow)
    : FOwnerGrid(AOwner), FOwnerCol(ACol), FOwnerRow(ARow) {
  // A record made without a grid keeps the default word wrap of true, and its setters then repaint
  // nothing.
  if (FOwnerGrid) FWordWrap = FOwnerGrid->WordWrap();
}

void TCellProperties::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCellProperties*>(Source);
  if (!source) {
    TPersistent::Assign(Source);
    return;
  }
  FIsBaseCell = source->FIsBaseCell;
  FCellSpanX = source->FCellSpanX;
  FCellSpanY = source->FCellSpanY;
  // The target takes the source's cell position but keeps its own grid, so its later repaints go
  // to that position until the owner cell is set again.
  FOwnerRow = source->FOwnerRow;
  FOwnerCol = source->FOwnerCol;
  FObject = source->FObject;
  FAlignment = source->FAlignment;
  FBorderColor = source->FBorderColor;
  FBorderWidth = source->FBorderWidth;
  FBrushColor = source->FBrushColor;
  FBrushStyle = source->FBrushStyle;
  FFontColor = source->FFontColor;
  FFontStyle = source->FFontStyle;
  FFontName = source->FFontName;
  FFontSize = source->FFontSize;
  FReadOnly = source->FReadOnly;
  FEditor = source->FEditor;
  FVAlignment = source->FVAlignment;
  FWordWrap = source->FWordWrap;
  FNodeLevel = source->FNodeLevel;
  FControl = source->FControl;
}

TPoint TCellProperties::GetBaseCell(int32_t c, int32_t r) const {
  // Only a member cell holds distances; a base cell's spans are the area's size and must not be
  // subtracted. With the base at (2, 5) of a 3 x 2 area, member (4, 6) holds spans 2 and 1 and
  // gives (2, 5).
  if (!FIsBaseCell && FCellSpanX != -1 && FCellSpanY != -1) return {c - FCellSpanX, r - FCellSpanY};
  return {c, r};
}

void TCellProperties::SetBrushColor(TColor value) {
  FBrushColor = value;
  RepaintOwnerCell();
}

void TCellProperties::SetBrushColorTo(TColor value) {
  FBrushColorTo = value;
  RepaintOwnerCell();
}

void TCellProperties::SetVAlignment(TVAlignment value) {
  FVAlignment = value;
  RepaintOwnerCell();
}

void TCellProperties::SetWordWrap(bool value) {
  FWordWrap = value;
  RepaintOwnerCell();
}

void TCellProperties::RepaintOwnerCell() {
  // The record is kept by the cell's storage column; the cell shows at its
  // display column.
  if (FOwnerGrid) FOwnerGrid->RepaintCell(FOwnerGrid->DisplColIndex(FOwnerCol), FOwnerRow);
}

// The text and graphic layers of a cell's painting, drawing nothing yet.
#include "grid/control/core/grid_control.h"

void TRevUvarorEvur::PaintCellText(CellPaintFrame&) {}

void TRevUvarorEvur::PaintCellGraphic(CellPaintFrame&, TRect&, const TCellGraphic*, TVAlignment) {}

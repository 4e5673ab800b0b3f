// Views of a cell's display text: by the column's original position, without
// mark-up, and its number of lines.
#include "grid/control/core/grid_control.h"
#include "rendering/markup/markup_text.h"
#include "rendering/text/line_breaks.h"

String TRevUvarorEvur::OriginalCells(int32_t ACol, int32_t ARow) { return GetCellEx(ColumnPosition(ACol), ARow); }

void TRevUvarorEvur::SetOriginalCells(int32_t ACol, int32_t ARow, const String& Value) {
  SetCellEx(ColumnPosition(ACol), ARow, Value);
}

String TRevUvarorEvur::StrippedCells(int32_t ACol, int32_t ARow) { return MarkupToPlainText(GetCellEx(ACol, ARow)); }

int32_t TRevUvarorEvur::LinesInCell(int32_t ACol, int32_t ARow) { return LineCountOf(GetCellEx(ACol, ARow), true); }

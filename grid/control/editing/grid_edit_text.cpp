// The text the class library's editor reads and writes for a cell: a merged
// cell is edited through its base cell, and mark-up stays out of the editor
// unless EditWithTags is set.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "rendering/markup/markup_text.h"

String TRevUvarorEvur::GetEditText(int32_t ACol, int32_t ARow) {
  // The fill is not an edit change. The text editor's alignment is not set
  // here: it follows the cell's looks when the editor takes them.
  Priv->FNoEditChange = true;
  const TPoint base = BaseCell(DisplToRealCol(ACol), ARow);
  const String text = TBaseGrid::GetEditText(base.x, base.y);
  return Priv->FEditWithTags ? text : MarkupToPlainText(text);
}

void TRevUvarorEvur::SetEditText(int32_t ACol, int32_t ARow, const String& Value) {
  const TPoint base = BaseCell(DisplToRealCol(ACol), ARow);
  const int32_t realCol = base.x;
  // The editor showed the text without its mark-up: an unchanged text keeps it.
  if (!Priv->FEditWithTags && Value != GridCells(realCol, base.y) &&
      Value == MarkupToPlainText(GridCells(realCol, base.y)))
    return;
  TBaseGrid::SetEditText(realCol, base.y, Value);
}

int32_t TRevUvarorEvur::GetEditLimit() { return Priv->FMaxEditLength; }

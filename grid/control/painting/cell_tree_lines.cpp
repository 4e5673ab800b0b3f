// The tree lines of a grid with node rows, drawn in the first column: the
// branch into a row, the line on down to the next row, and the lines of the
// enclosing levels passing by.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/control/painting/tree_lines.h"
#include "grid/model/cell_properties.h"
#include "grid/settings/cell_node.h"

void TRevUvarorEvurSteps::PaintTreeLines(CellPaintFrame& Frame) {
  if (!G.HasNodes() || Frame.RCol != 0 || Frame.ARow < G.FixedRows() || !Priv->FCellNode->ShowTree()) return;
  const auto levelOf = [this](int32_t row) {
    const TCellProperties* props = G.PropsAt(0, row);
    return props ? props->NodeLevel() : 0;
  };
  TTreeLines lines(Frame.Canvas, Priv->FCellNode->TreeColor());
  TRect& r = Frame.R;
  const int32_t row = Frame.ARow;
  const int32_t indent = Priv->FCellNode->NodeIndent();
  r.Left = G.GetRowIndent(row);
  const int32_t treeX = r.Left - indent + 2 + indent / 2;
  const int32_t middle = r.Top + (r.Bottom - r.Top) / 2;
  const int32_t level = levelOf(row);
  if (level > 0) lines.Line({treeX, middle}, {Priv->FCellNode->ShowTreeFull() ? r.Right : r.Left + 4, middle});

  // A node row starts its own branch; another row's line ends in its middle
  // or goes on down to the next row, by the row's node span kind.
  const int32_t spanType = G.GetNodeSpanType(row);
  if (spanType != 0) lines.Line({treeX, r.Top}, {treeX, spanType == 2 ? r.Bottom + 4 : middle});
  const bool lastRow = row == G.RowCount() - 1;

  const int32_t nextLevel = lastRow ? 0 : levelOf(row + 1);
  for (int32_t i = 1; i <= level; ++i) {
    const int32_t x = treeX - indent * i;
    lines.Line({x, r.Top}, {x, middle});
    if (!lastRow && nextLevel != 0)
      lines.Line({x, middle}, {x, r.Bottom + 4});
    else if (i < level)
      lines.Line({x, middle}, {treeX - indent * (i - 1), middle});
  }
}

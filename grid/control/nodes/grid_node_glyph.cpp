// Where a node row's glyph lies: indented by the node level, with a width
// and margin of each node look; mirrored from the right edge when the grid
// lays out right to left.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/mouse_actions.h"
#include "grid/settings/cell_node.h"
#include "platform/system/platform_profile.h"

namespace {

struct TNodeGlyphExtent {
  int32_t HalfWidth;
  int32_t LeftMargin;
};

TNodeGlyphExtent GlyphExtentOf(const TCellNode& Node) {
  switch (Node.NodeType()) {
    case cnFlat:
    case cnXP: return {4, 4};
    case cn3D: return {6, 0};
    case cnLeaf: return {8, 2};
    case cnGlyph: {
      const TBitmap* glyph = Node.ExpandGlyph();
      const bool hasGlyph = glyph && !glyph->Empty();
      return {hasGlyph ? glyph->Width() / 2 : 0, hasGlyph ? 2 : 0};
    }
  }
  return {0, 0};
}

}  // namespace

bool TRevUvarorEvur::IsOnNodeGlyph(int32_t ARow, int32_t X) {
  if (!Priv->FMouseActions->PreciseNodeClick()) return true;
  const int32_t level = GetNodeLevel(ARow), indent = Priv->FCellNode->NodeIndent();
  const TNodeGlyphExtent glyph = GlyphExtentOf(*Priv->FCellNode);
  if (!UseRightToLeftAlignment())
    return glyph.LeftMargin + (level - 1) * indent < X && X < glyph.HalfWidth + level * indent;
  const bool allRowsShown = VisibleRowCount() >= RowCount() - FixedRows();
  const int32_t scrollBar = allRowsShown ? 0 : GetSystemMetrics(SM_CXVSCROLL);
  const int32_t width = Width();
  return width - level * indent - glyph.HalfWidth - 2 <= X + scrollBar && X + scrollBar < width - (level - 1) * indent;
}

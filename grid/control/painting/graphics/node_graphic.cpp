// The expander of a tree node row: tree lines to the rows around it, then
// the glyph of the node type (leaf bitmaps, small node bitmaps, the look's
// glyphs, or a box with a plus or minus sign).
#include "grid/control/core/grid_control.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/control/painting/graphics/cell_graphic_kinds.h"
#include "grid/control/painting/tree_lines.h"
#include "grid/options/mouse_actions.h"
#include "grid/settings/cell_node.h"
#include "platform/graphics/frame_controls.h"
#include "rendering/drawing/keyed_bitmaps.h"

namespace {

constexpr int32_t kNodeBox = 8;

// A node glyph at (X, Y), its top-left pixel's colour showing the background;
// a mirrored grid draws it the right way round at the mirrored place.
void DrawNodeGlyph(TCellGraphicContext& C, TBitmap& Glyph, TColor Background, int32_t X, int32_t Y) {
  C.Grid.DrawUnmirrored({X, Y, X + Glyph.Width(), Y + Glyph.Height()},
                        [&](const TRect& at) { DrawBitmapKeyed(C.Canvas, &Glyph, Background, at); });
}

void DrawResourceNodeGlyph(TCellGraphicContext& C, const String& Name, TColor Background, int32_t X, int32_t Y) {
  TBitmap glyph;
  glyph.LoadFromResourceName(Name);
  DrawNodeGlyph(C, glyph, Background, X, Y);
}

// The glyph's background: the cell brush, or where that is unset the fixed
// or normal colour; the selection colour for selected cells.
TColor NodeBackground(TCellGraphicContext& C) {
  TRevUvarorEvur& grid = C.Grid;
  TColor color = C.Canvas->Brush()->Color();
  if (color == clNone) color = grid.FixedCols() > 0 ? grid.FixedColor() : grid.Color();
  if (!grid.ShowSelection()) return color;
  const bool disjunct = grid.MouseActions()->DisjunctRowSelect();
  const bool selected = C.Frame.AState.Contains(gdSelected);
  if (selected && !disjunct) return grid.SelectionColor();
  // With disjunct row selection the cell's own selected state is not consulted: the row's
  // selection flag decides, and only for cells outside the fixed area while whole rows are
  // selected.
  if (disjunct && grid.Options().Contains(goRowSelect) && !C.Frame.IsFixedCell && grid.RowSelect(C.Frame.SelRow))
    return grid.SelectionColor();
  return color;
}

// Expects C.GR.Left to be moved to the node's column already, as DrawNodeGraphic does. With the
// cell at 0, a row indent of 32 and a node indent of 16 the column starts at 16 and the line runs
// at x = 26.
void DrawTreeLines(TCellGraphicContext& C, const TCellNode& node) {
  TRevUvarorEvur& grid = C.Grid;
  const int32_t row = C.Frame.ARow;
  const int32_t indent = grid.GetRowIndent(row);
  const int32_t x = C.GR.Left + node.NodeIndent() / 2 + 2;
  TTreeLines lines(C.Canvas, node.TreeColor());
  if (row + 1 < grid.RowCount()) {
    const int32_t next = grid.GetRowIndent(row + 1);
    const bool collapsedAbove = C.Graphic.CellBoolean() && next < indent;
    // The line goes down from the middle of the row when the next row is indented too. A collapsed
    // node followed by a shallower row gets none, since its branch ends here. The last row has no
    // next row to ask.
    if (next > 0 && !collapsedAbove) lines.Line({x, C.GR.Top + (C.GR.Bottom - C.GR.Top) / 2}, {x, C.GR.Bottom});
  }
  // The short piece at the top joins the line from the row above, which is there only when that
  // row is indented at least as deep.
  if (row > 0 && grid.GetRowIndent(row - 1) >= indent) lines.Line({x, C.GR.Top}, {x, C.GR.Top + 6});
}

void DrawNodeBox(TCellGraphicContext& C, const TCellNode& node, TRect GR) {
  const int32_t left = GR.Left + 4, top = GR.Top + (GR.Height() - kNodeBox) / 2;
  TRect box{left, top, left + kNodeBox, top + kNodeBox};
  C.Canvas->Brush()->SetColor(node.Color());
  C.Canvas->Brush()->SetStyle(bsSolid);
  C.Canvas->FillRect(box);
  const bool collapsed = C.Graphic.CellBoolean();
  // Types other than cnFlat show their state by the edge alone, raised when collapsed and sunken
  // when open, without a plus or minus sign.
  if (node.NodeType() != cnFlat) {
    TRect edge = box;
    DrawEdge(C.Canvas->Handle(), &edge, collapsed ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT | BF_SOFT);
    return;
  }
  C.Canvas->Pen()->SetColor(node.NodeColor());
  // Rectangle also fills its inside with the brush, so a clear brush keeps the node colour painted
  // above. The solid style is set again at the end.
  C.Canvas->Brush()->SetStyle(bsClear);
  C.Canvas->Rectangle(box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1);
  // LineTo leaves out its end point, so the stroke covers Left + 2 to Left + 6. The upright of the
  // plus covers Top + 2 to Top + 6, and the two cross at the middle, 4 pixels in.
  C.Canvas->MoveTo(box.Left + 2, box.Top + 4);
  C.Canvas->LineTo(box.Left + 7, box.Top + 4);
  if (collapsed) {
    C.Canvas->MoveTo(box.Left + 4, box.Top + 2);
    C.Canvas->LineTo(box.Left + 4, box.Top + 7);
  }
  C.Canvas->Brush()->SetStyle(bsSolid);
}

}  // namespace

// Tree lines come first, so that the glyph is drawn over them. Lines and glyph use different left
// edges, both reckoned from the cell's own edge. CellBoolean set means the node is collapsed.
void DrawNodeGraphic(TCellGraphicContext& C) {
  TRevUvarorEvur& grid = C.Grid;
  const TCellNode& node = *grid.CellNode();
  TRect GR = C.GR;
  // The indents count from the cell's left edge.
  const int32_t cellLeft = GR.Left;
  GR.Left = cellLeft + grid.GetRowIndent(C.Frame.ARow) - node.NodeIndent();
  // Stored in the context because DrawTreeLines reads it from there; the later moves of the local
  // GR do not reach it.
  C.GR = GR;
  if (node.ShowTree() && C.Frame.ARow >= grid.FixedRows()) DrawTreeLines(C, node);
  // With the cell at 0, a row indent of 32 and a node indent of 16 this gives 20, and the node
  // box, 4 pixels further in, covers 24 to 32, across the tree line at 26.
  GR.Left = cellLeft + grid.GetRowIndent(C.Frame.ARow) - node.NodeIndent() / 2 - 4;
  const TColor background = NodeBackground(C);
  // The row from the node to the cell's right edge becomes a raised panel, light at the left and
  // top, dark at the right and bottom. The rectangle then shrinks by one pixel, so that the box
  // drawn at the end stays inside this frame.
  if (node.NodeType() == cn3D) {
    C.Canvas->Brush()->SetColor(node.Color());
    C.Canvas->FillRect(GR);
    C.Canvas->Pen()->SetColor(clWhite);
    C.Canvas->MoveTo(GR.Left, GR.Bottom - 1);
    C.Canvas->LineTo(GR.Left, GR.Top);
    C.Canvas->LineTo(GR.Right - 1, GR.Top);
    C.Canvas->Pen()->SetColor(0x808080);
    C.Canvas->LineTo(GR.Right - 1, GR.Bottom - 1);
    C.Canvas->LineTo(GR.Left, GR.Bottom - 1);
    GR = {GR.Left + 1, GR.Top + 1, GR.Right - 1, GR.Bottom - 1};
  }
  const bool collapsed = C.Graphic.CellBoolean();
  switch (node.NodeType()) {
    case cnLeaf:
      // Centres a height of 12 pixels: with GR.Top 10 and a row height of 20 the glyph starts at
      // 14.
      GR.Top += (GR.Height() - 12) / 2;
      DrawResourceNodeGlyph(C, collapsed ? u"DSGLEAFCLOSE" : u"DSGLEAFOPEN", background, GR.Left, GR.Top);
      return;
    case cnXP:
      GR.Left += 4;
      GR.Top += (GR.Height() - 10) / 2;
      DrawResourceNodeGlyph(C, collapsed ? u"XPNODEC" : u"XPNODEO", background, GR.Left, GR.Top);
      return;
    case cnGlyph: {
      TBitmap* contract = node.ContractGlyph();
      TBitmap* expand = node.ExpandGlyph();
      // Both bitmaps must be present, whichever one the state calls for; otherwise the node falls
      // back to the drawn box. The contract glyph is the one shown for a collapsed node.
      if (contract && !contract->Empty() && expand && !expand->Empty()) {
        TBitmap* glyph = collapsed ? contract : expand;
        GR.Top += (GR.Height() - glyph->Height()) / 2;
        DrawNodeGlyph(C, *glyph, background, GR.Left, GR.Top);
        return;
      }
      break;
    }
    default: break;
  }
  DrawNodeBox(C, node, GR);
}

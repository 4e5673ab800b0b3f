// Whether a click falls on a node's glyph, for every node look, nested
// levels and both reading directions.
#include <gtest/gtest.h>

#include "grid/options/mouse_actions.h"
#include "grid/settings/cell_node.h"
#include "grid/tests/control/nodes/node_grid_fixture.h"
#include "platform/graphics/bitmap.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/support/middle_east_scope.h"

namespace {

// Probes IsOnNodeGlyph with pixels around the borders of its hit range. Each case gives a look, an
// optional glyph width, a displayed row, an x and the expected answer; the fixture builds a grid
// with two nested nodes from it before the single check runs. The plain tests build their own
// grids for what the table leaves out: the switch for precise clicks, and right-to-left reading,
// where the range is measured from the right edge and moves left by the width of a vertical scroll
// bar.
struct TGlyphCase {
  TNodeType Look;
  int32_t GlyphWidth;  // of the expand glyph for cnGlyph, 0: none
  int32_t Row;         // displayed row: 1 is a level-1 node, 2 a level-2 node
  int32_t X;
  bool Hit;
};

class NodeGlyphTest : public NodeGridTest, public ::testing::WithParamInterface<TGlyphCase> {
 protected:
  void SetUp() override {
    Build(6);
    grid.SetBounds(0, 0, 200, 400);  // every row shows: no vertical scroll bar
    // The spans nest, rows 1 to 4 around rows 2 to 3, which makes row 1 a level-1 node and row 2 a
    // level-2 node.
    grid.AddNode(1, 4);
    grid.AddNode(2, 2);
    grid.CellNode()->SetNodeType(GetParam().Look);
    // Width 0 sets no bitmap, so the cnGlyph cases also cover a node without an expand glyph.
    if (GetParam().GlyphWidth > 0) {
      TBitmap glyph;
      glyph.SetSize(GetParam().GlyphWidth, 9);
      grid.CellNode()->SetExpandGlyph(&glyph);
    }
  }
};

// Left to right, indent 12: a hit lies strictly between margin + (level - 1) x 12
// and half glyph width + level x 12.
TEST_P(NodeGlyphTest, LeftToRight) { EXPECT_EQ(grid.IsOnNodeGlyph(GetParam().Row, GetParam().X), GetParam().Hit); }

// The cases sit at the borders. For cnXP at level 1 the range is 4 < X < 16, so 5 and 15 hit while
// 4 and 16 miss; cnFlat at level 2 has the same range moved by one indent, 16 < X < 28. A glyph 10
// wide gives 2 < X < 5 + 12 = 17, and without a glyph the half width is 0, which leaves 12 as the
// upper border.
INSTANTIATE_TEST_SUITE_P(Looks, NodeGlyphTest,
                         ::testing::Values(TGlyphCase{cnXP, 0, 1, 4, false}, TGlyphCase{cnXP, 0, 1, 5, true},
                                           TGlyphCase{cnXP, 0, 1, 15, true}, TGlyphCase{cnXP, 0, 1, 16, false},
                                           TGlyphCase{cnFlat, 0, 2, 16, false}, TGlyphCase{cnFlat, 0, 2, 17, true},
                                           TGlyphCase{cnFlat, 0, 2, 27, true}, TGlyphCase{cnFlat, 0, 2, 28, false},
                                           TGlyphCase{cn3D, 0, 1, 0, false}, TGlyphCase{cn3D, 0, 1, 1, true},
                                           TGlyphCase{cn3D, 0, 1, 17, true}, TGlyphCase{cn3D, 0, 1, 18, false},
                                           TGlyphCase{cnLeaf, 0, 1, 2, false}, TGlyphCase{cnLeaf, 0, 1, 3, true},
                                           TGlyphCase{cnLeaf, 0, 1, 19, true}, TGlyphCase{cnLeaf, 0, 1, 20, false},
                                           TGlyphCase{cnGlyph, 0, 1, 0, false}, TGlyphCase{cnGlyph, 0, 1, 11, true},
                                           TGlyphCase{cnGlyph, 0, 1, 12, false}, TGlyphCase{cnGlyph, 10, 1, 2, false},
                                           TGlyphCase{cnGlyph, 10, 1, 3, true}, TGlyphCase{cnGlyph, 10, 1, 16, true},
                                           TGlyphCase{cnGlyph, 10, 1, 17, false}));

using NodeGlyphPlainTest = NodeGridTest;

TEST_F(NodeGlyphPlainTest, WithoutPreciseClicksTheWholeRowCounts) {
  Build(6);
  grid.AddNode(1, 3);
  grid.MouseActions()->SetPreciseNodeClick(false);
  // X 150 is far right of any glyph at level 1, so only the switch can make it count.
  EXPECT_TRUE(grid.IsOnNodeGlyph(1, 150));
  grid.MouseActions()->SetPreciseNodeClick(true);
  EXPECT_FALSE(grid.IsOnNodeGlyph(1, 150));
}

TEST_F(NodeGlyphPlainTest, RightToLeftMirrorsFromTheRightEdge) {
  Build(6);
  grid.SetBounds(0, 0, 200, 400);
  grid.AddNode(1, 4);
  grid.AddNode(2, 2);
  // The scope is a named variable so that it lasts to the end of the test; a temporary would be
  // gone before the checks.
  const MiddleEastScope hebrew;  // right-to-left modes take effect there
  grid.SetBiDiMode(bdRightToLeft);
  // Level 1, cnXP: 200 - 12 - 4 - 2 <= X < 200.
  EXPECT_FALSE(grid.IsOnNodeGlyph(1, 181));
  EXPECT_TRUE(grid.IsOnNodeGlyph(1, 182));
  EXPECT_TRUE(grid.IsOnNodeGlyph(1, 199));
  EXPECT_FALSE(grid.IsOnNodeGlyph(1, 200));
  // Level 2: 170 <= X < 188.
  EXPECT_FALSE(grid.IsOnNodeGlyph(2, 169));
  EXPECT_TRUE(grid.IsOnNodeGlyph(2, 170));
  EXPECT_TRUE(grid.IsOnNodeGlyph(2, 187));
  EXPECT_FALSE(grid.IsOnNodeGlyph(2, 188));
}

TEST_F(NodeGlyphPlainTest, RightToLeftShiftsByTheScrollBarWhenRowsAreCutOff) {
  Build(40);
  grid.SetBounds(0, 0, 200, 100);
  grid.AddNode(1, 4);
  const MiddleEastScope hebrew;  // right-to-left modes take effect there
  grid.SetBiDiMode(bdRightToLeft);
  const int32_t bar = GetSystemMetrics(SM_CXVSCROLL);
  // With a bar of width 0 the checks below could not tell a shifted range from an unshifted one.
  ASSERT_GT(bar, 0);
  // The whole range 182 to 199 moves left by the bar: for a bar 17 wide, 165 is the first hit, and
  // 164 and 183 miss.
  EXPECT_TRUE(grid.IsOnNodeGlyph(1, 182 - bar));
  EXPECT_FALSE(grid.IsOnNodeGlyph(1, 181 - bar));
  EXPECT_FALSE(grid.IsOnNodeGlyph(1, 200 - bar));
}

}  // namespace

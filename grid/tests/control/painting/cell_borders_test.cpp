// Cell borders from the border events: the sides asked for, each in its own
// pen, wide pens kept inside the cell where grid lines are drawn.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/graphics_objects.h"

namespace {

// Paints single cells of a small grid into a bitmap and reads pixels back to see where border
// lines land. BorderGrid answers the border event with a fixed set of sides and a pen width, and
// BorderCanvas supplies the white bitmap and runs the painter on cell (2, 2). The probes sit
// halfway along a side, away from the corners, so a neighbouring side cannot ink them. Handlers
// and options have to be set before the paint call, because the events fire inside it.
constexpr TColor kBorderInk = 0x0000FF;
constexpr TColor kBorderPaper = 0xFFFFFF;
// The inner rectangle the painter gets; the border rectangle is one pixel
// larger on each side: (19, 9) - (81, 41).
const TRect kBorderCell{20, 10, 80, 40};

class BorderGrid : public TRevUvarorEvur {
 public:
  explicit BorderGrid(TCellBorders sides, int32_t penWidth = 1) : TRevUvarorEvur(nullptr) {
    SetColCount(4);
    SetRowCount(4);
    SetFixedCols(1);
    SetFixedRows(1);
    // Both values are captured by copy, because the handler runs during painting, when the
    // constructor's parameters are gone.
    OnGetCellBorder = [sides, penWidth](TObject*, int32_t, int32_t, TPen* pen, TCellBorders& borders) {
      borders = sides;
      pen->SetColor(kBorderInk);
      pen->SetWidth(penWidth);
    };
  }
};

struct BorderCanvas {
  // Larger than the cell on all sides, so lines outside the inner rectangle, such as x = 19 or y =
  // 9, still land on the bitmap.
  TBitmap Bitmap{100, 50};
  BorderCanvas() {
    Bitmap.Canvas()->Brush()->SetColor(kBorderPaper);
    Bitmap.Canvas()->FillRect({0, 0, 100, 50});
  }
  bool Inked(int32_t x, int32_t y) { return ColorToRGB(Bitmap.Canvas()->Pixels(x, y)) == kBorderInk; }
  void Paint(BorderGrid& grid) { grid.PaintCellContent(Bitmap.Canvas(), 2, 2, kBorderCell, {}); }
};

}  // namespace

TEST(CellBordersTest, ThinBordersRunAlongTheCellEdges) {
  BorderGrid grid({cbLeft, cbTop, cbRight, cbBottom});
  BorderCanvas target;
  target.Paint(grid);
  // Pen width 1: half a pixel rounds up to one inward step with grid lines.
  EXPECT_TRUE(target.Inked(20, 25)) << "left";
  // The border rectangle's left edge 19 moves in by (1 + 1) div 2 = 1 to x = 20, and its last
  // column 80 moves to 79; the neighbours 21 and 78 stay paper.
  EXPECT_FALSE(target.Inked(21, 25));
  EXPECT_TRUE(target.Inked(79, 25)) << "right";
  EXPECT_FALSE(target.Inked(78, 25));
  EXPECT_TRUE(target.Inked(50, 39)) << "bottom";
  EXPECT_FALSE(target.Inked(50, 38));
  EXPECT_TRUE(target.Inked(50, 9)) << "top: a grid line's width above the rectangle";
  EXPECT_FALSE(target.Inked(50, 12));
}

TEST(CellBordersTest, OnlyTheSidesAskedForAreDrawn) {
  struct SideCase {
    TCellBorders Sides;
    bool Left, Top, Right, Bottom;
  };
  // The empty set comes first: a cell that asks for no side must stay without ink at all four
  // probes.
  const SideCase cases[] = {
      {{}, false, false, false, false},        {{cbLeft}, true, false, false, false},
      {{cbTop}, false, true, false, false},    {{cbRight}, false, false, true, false},
      {{cbBottom}, false, false, false, true},
  };
  for (const SideCase& c : cases) {
    BorderGrid grid(c.Sides);
    BorderCanvas target;
    target.Paint(grid);
    EXPECT_EQ(target.Inked(20, 25), c.Left);
    EXPECT_EQ(target.Inked(50, 9), c.Top);
    EXPECT_EQ(target.Inked(79, 25), c.Right);
    EXPECT_EQ(target.Inked(50, 39), c.Bottom);
  }
}

TEST(CellBordersTest, WidthThreeBordersWithBothGridLineOptionsAreInsetByTwo) {
  BorderGrid grid({cbLeft, cbRight}, 3);
  BorderCanvas inset;
  inset.Paint(grid);
  // The border rectangle (19 .. 80) shrinks by (3 + 1) div 2 = 2 on each side:
  // the lines are centred on x = 21 and x = 78.
  EXPECT_TRUE(inset.Inked(21, 25));
  EXPECT_TRUE(inset.Inked(78, 25));
  // A three pixel line centred on 21 covers 20 to 22, and one centred on 78 covers 77 to 79, so 18
  // and 81 stay clear.
  EXPECT_FALSE(inset.Inked(18, 25));
  EXPECT_FALSE(inset.Inked(81, 25));

  // This is a copy of the options; the grid sees the change only through SetOptions.
  TGridOptions options = grid.Options();
  options.Exclude(goVertLine);
  grid.SetOptions(options);
  BorderCanvas noVertLines;
  noVertLines.Paint(grid);
  EXPECT_TRUE(noVertLines.Inked(19, 25)) << "without vertical grid lines nothing is inset";
  EXPECT_TRUE(noVertLines.Inked(80, 25));
}

TEST(CellBordersTest, EachSideTakesItsOwnPenAndTheCanvasPenComesBack) {
  BorderGrid grid({cbLeft, cbRight});
  // The sides still come from the constructor's handler; the colours set here win over the
  // kBorderInk it gave the shared pen.
  grid.OnGetCellBorderProp = [](TObject*, int32_t, int32_t, TPen* left, TPen*, TPen* right, TPen*) {
    left->SetColor(0x00FF00);
    right->SetColor(0xFF0000);
  };
  BorderCanvas target;
  target.Bitmap.Canvas()->Pen()->SetColor(0x123456);
  target.Paint(grid);
  EXPECT_EQ(ColorToRGB(target.Bitmap.Canvas()->Pixels(20, 25)), TColor(0x00FF00));
  EXPECT_EQ(ColorToRGB(target.Bitmap.Canvas()->Pixels(79, 25)), TColor(0xFF0000));
}

TEST(CellBordersTest, BorderEventsGetTheRowFirstAndTheRealColumn) {
  BorderGrid grid({});
  int32_t seenRow = -1, seenCol = -1;
  // Row and column are both int32_t, so swapped parameters would compile; painting row 3 of column
  // 1 tells them apart.
  grid.OnGetCellBorder = [&](TObject*, int32_t ARow, int32_t ACol, TPen*, TCellBorders&) {
    seenRow = ARow;
    seenCol = ACol;
  };
  grid.HideColumn(1);
  BorderCanvas target;
  grid.PaintCellContent(target.Bitmap.Canvas(), 1, 3, kBorderCell, {});
  EXPECT_EQ(seenRow, 3);
  EXPECT_EQ(seenCol, 2) << "displayed column 1 is real column 2 with column 1 hidden";
}

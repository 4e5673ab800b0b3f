/*
 * Paints cell shapes onto a small white surface and checks single pixels or counts of non-white
 * pixels in half-open rectangles. The fixture starts with a cleared 60 x 40 bitmap, so the tests
 * with one paint draw at once, while the loops clear before each shape so that ink of the previous
 * one cannot satisfy a check. Brush and pen have distinct colours, which lets a test tell fill
 * from outline.
 */
#include "rendering/drawing/cell_shapes.h"
#include "rendering/tests/drawing/drawing_test_support.h"

namespace {

constexpr TColor kBrush = RGB(0, 180, 0), kPen = RGB(0, 0, 160);

class CellShapesTest : public DrawingTest {};

TEST_F(CellShapesTest, ACircleTakesTheSmallerSideAtTheBoxsCorner) {
  PaintCellShape(Canvas(), 5, 5, 20, 10, csCircle, kBrush, kPen);
  EXPECT_EQ(Pixel(10, 10), kBrush);  // centre of the 10 x 10 circle
  // The smaller side, 10, sets the size: nothing reaches x = 15 although the box is 20 wide.
  EXPECT_EQ(InkIn({15, 0, 60, 40}), 0);
  EXPECT_EQ(InkIn({0, 15, 60, 40}), 0);
  EXPECT_GT(Count({5, 5, 15, 15}, kPen), 0);
  EXPECT_EQ(Pixel(5, 5), clWhite);  // a round corner
}

TEST_F(CellShapesTest, EveryShapeStaysInsideItsBox) {
  for (int32_t shape = csRectangle; shape <= csHalfStar; ++shape) {
    Clear(60, 40);
    PaintCellShape(Canvas(), 10, 10, 20, 16, TCellShape(shape), kBrush, kPen);
    // The rectangle ends at 31 and 27, one more than 10 + 20 and 10 + 16, so a shape may also
    // touch column 30 and row 26.
    EXPECT_GT(InkIn({10, 10, 31, 27}), 0) << shape;
    EXPECT_EQ(InkIn({0, 0, 60, 40}), InkIn({10, 10, 31, 27})) << shape;
  }
}

struct ShapeCase {
  TCellShape shape;
  TPoint inside, outside;
};

TEST_F(CellShapesTest, ShapesPointWhereTheirNamesSay) {
  // Box (10, 10) 20 x 16.
  const ShapeCase cases[] = {
      {csTriangleLeft, {27, 18}, {12, 11}}, {csTriangleRight, {12, 18}, {28, 11}}, {csTriangleUp, {20, 24}, {11, 12}},
      {csTriangleDown, {20, 12}, {11, 24}}, {csArrowUp, {20, 24}, {11, 24}},       {csArrowDown, {20, 12}, {11, 12}},
      {csArrowLeft, {28, 18}, {28, 11}},    {csArrowRight, {12, 18}, {12, 11}},    {csLineVert, {20, 18}, {18, 18}},
      {csLineHorz, {20, 18}, {20, 16}},     {csRectangle, {11, 11}, {10, 10}},     {csHalfStar, {17, 18}, {23, 18}},
      {csStar, {20, 18}, {11, 25}},         {csDiamond, {20, 18}, {11, 11}},
  };
  for (const ShapeCase& c : cases) {
    Clear(60, 40);
    PaintCellShape(Canvas(), 10, 10, 20, 16, c.shape, kBrush, kPen);
    EXPECT_NE(Pixel(c.inside.x, c.inside.y), clWhite) << int(c.shape);
    EXPECT_EQ(Pixel(c.outside.x, c.outside.y), clWhite) << int(c.shape);
  }
}

TEST_F(CellShapesTest, SquaresTakeTheSmallerSide) {
  PaintCellShape(Canvas(), 0, 0, 30, 12, csSquare, kBrush, kPen);
  // The side is min(30, 12) = 12, with the outline one pixel inside it, at 1 and 10.
  EXPECT_EQ(InkIn({12, 0, 60, 40}), 0);
  EXPECT_EQ(Pixel(1, 1), kPen);
  EXPECT_EQ(Pixel(10, 10), kPen);
  EXPECT_EQ(Pixel(5, 5), kBrush);
}

}  // namespace

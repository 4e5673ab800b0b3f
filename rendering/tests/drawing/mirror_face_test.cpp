#include "rendering/drawing/mirror_face.h"
#include "rendering/tests/drawing/drawing_test_support.h"

namespace {

// Distinct colours for every element of the face.
constexpr TColor kFill = RGB(10, 10, 10), kInnerTop = RGB(20, 0, 0), kInnerBottom = RGB(0, 20, 0),
                 kBorder = RGB(0, 0, 20), kCorner = RGB(30, 30, 0), kOuter = RGB(0, 30, 30);

class MirrorFaceTest : public DrawingTest {
 protected:
  void Face(uint8_t kind, TColor colorTo = clNone, TColor mirror = clNone, TColor mirrorTo = clNone) {
    DrawMirrorGradientFace(Canvas(), kFill, colorTo, mirror, mirrorTo, kInnerTop, kInnerBottom, kBorder, kCorner,
                           kOuter, Face_, kind);
  }
  // The face lies in (0, 0) to (20, 12): rect less its last column and two rows.
  const TRect Face_{0, 0, 21, 14};
};

TEST_F(MirrorFaceTest, AFaceOnItsOwnHasTwoRoundedEnds) {
  Face(mfBothEnds);
  // Corners: outermost pixels in the background, their neighbours shaded.
  for (const int32_t x : {0, 19}) {
    EXPECT_EQ(Pixel(x, 0), kOuter) << x;
    EXPECT_EQ(Pixel(x, 12), kOuter) << x;
    EXPECT_EQ(Pixel(x, 1), kCorner) << x;
    EXPECT_EQ(Pixel(x, 11), kCorner) << x;
  }
  for (const int32_t x : {1, 18}) {
    EXPECT_EQ(Pixel(x, 0), kCorner) << x;
    EXPECT_EQ(Pixel(x, 1), kCorner) << x;
    EXPECT_EQ(Pixel(x, 12), kCorner) << x;
    EXPECT_EQ(Pixel(x, 11), kCorner) << x;
  }
  // Border lines, inset by 2 at both ends; outer side lines.
  EXPECT_EQ(Pixel(2, 0), kBorder);
  EXPECT_EQ(Pixel(17, 0), kBorder);
  EXPECT_EQ(Pixel(2, 12), kBorder);
  EXPECT_EQ(Pixel(0, 2), kBorder);
  EXPECT_EQ(Pixel(19, 10), kBorder);
  // Inner highlight lines and the inner side lines by half.
  EXPECT_EQ(Pixel(5, 1), kInnerTop);
  EXPECT_EQ(Pixel(5, 11), kInnerBottom);
  EXPECT_EQ(Pixel(1, 3), kInnerTop);
  EXPECT_EQ(Pixel(1, 8), kInnerBottom);
  EXPECT_EQ(Pixel(18, 3), kInnerTop);
  // The fill between them.
  EXPECT_EQ(Count({2, 2, 18, 11}, kFill), 16 * 9);
  // Nothing in the last column and the last row (left for the grid lines).
  EXPECT_EQ(InkIn({20, 0, 21, 14}), 0);
  EXPECT_EQ(InkIn({0, 13, 21, 14}), 0);
}

TEST_F(MirrorFaceTest, PiecesOfAWideFaceRoundOnlyTheirOuterEnds) {
  Face(mfLeftEnd);
  EXPECT_EQ(Pixel(0, 0), kOuter);
  EXPECT_EQ(Pixel(19, 0), kBorder);  // runs through to the next piece
  EXPECT_EQ(Pixel(19, 5), kFill);

  Clear(60, 40);
  Face(mfRightEnd);
  EXPECT_EQ(Pixel(0, 0), kBorder);
  EXPECT_EQ(Pixel(0, 5), kFill);
  EXPECT_EQ(Pixel(19, 0), kOuter);

  Clear(60, 40);
  Face(mfNoEnds);
  EXPECT_EQ(Pixel(0, 0), kBorder);
  EXPECT_EQ(Pixel(19, 12), kBorder);
  EXPECT_EQ(Pixel(0, 1), kInnerTop);
  EXPECT_EQ(Count({0, 2, 20, 11}, kFill), 20 * 9);
}

TEST_F(MirrorFaceTest, FillsAGradientOrTwoMirroredHalves) {
  Face(mfBothEnds, RGB(10, 10, 250));
  EXPECT_EQ(Pixel(8, 2), kFill);
  EXPECT_EQ(Pixel(8, 10), TColor(RGB(10, 10, 250)));

  Clear(60, 40);
  Face(mfBothEnds, RGB(10, 10, 250), RGB(250, 10, 10), RGB(10, 250, 10));
  // Rows 2..10: the upper half 2..5, the lower 6..10.
  EXPECT_EQ(Pixel(8, 2), kFill);
  EXPECT_EQ(Pixel(8, 5), TColor(RGB(10, 10, 250)));
  EXPECT_EQ(Pixel(8, 6), TColor(RGB(250, 10, 10)));
  EXPECT_EQ(Pixel(8, 10), TColor(RGB(10, 250, 10)));
}

}  // namespace

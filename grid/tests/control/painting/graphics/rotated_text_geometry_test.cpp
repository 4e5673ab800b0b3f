// Rotated text: the room it takes (the sum of the projected sides) and
// where it starts in a rectangle for every quarter and alignment.
#include <gtest/gtest.h>

#include "grid/control/painting/graphics/rotated_text_geometry.h"

namespace {

// Checks the pure geometry of rotated text with plain numbers and no canvas. The extent adds the
// projected sides of the text block and a margin of 12 per axis, so 60 x 14 unrotated needs 72 x
// 26. The origin is then found from the four projections, the alignment and the quarter the angle
// lies in.
TEST(RotatedTextGeometryTest, ExtentsAddTheProjectedSidesAndAMargin) {
  struct Case {
    int32_t angle;
    TSize expected;
  };
  // A 60 × 14 block: 45° gives trunc(14 × 0.7071) + trunc(60 × 0.7071) = 9 + 42 on both axes.
  const Case cases[] = {{0, {72, 26}},   {90, {26, 72}},  {45, {63, 63}},
                        {180, {72, 26}}, {270, {26, 72}}, {-90, {26, 72}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const TSize size = RotatedTextExtent(60, 14, c.angle);
    EXPECT_EQ(size.cx, c.expected.cx);
    EXPECT_EQ(size.cy, c.expected.cy);
  }
}

TEST(RotatedTextGeometryTest, OriginsFollowTheQuarterAndTheAlignment) {
  const TRect rect{10, 20, 110, 220};
  const TRotatedProjections p{1, 2, 3, 4};
  struct Case {
    // The two codes differ: hAlign 1 is right and 2 is centre, while vAlign 1 is centre and 2 is
    // bottom.
    int32_t angle, hAlign, vAlign;
    TPoint expected;
  };
  // verticalSpan = (20 - 220 + 1 + 2) / 2 = -98
  const Case cases[] = {
      {30, 0, 0, {10, 22}},    {30, 1, 2, {103, 219}}, {30, 2, 1, {56, 120}},   {120, 0, 0, {14, 23}},
      {120, 1, 2, {107, 220}}, {120, 2, 1, {61, 121}}, {200, 0, 0, {17, 21}},   {200, 1, 2, {110, 218}},
      {200, 2, 1, {64, 119}},  {300, 0, 0, {13, 20}},  {300, 1, 2, {106, 217}}, {300, 2, 1, {59, 118}},
      {390, 0, 0, {10, 22}},
  };
  for (const Case& c : cases) {
    // Packs the case into one number: 120, 1, 2 becomes 12012.
    SCOPED_TRACE(c.angle * 100 + c.hAlign * 10 + c.vAlign);
    const TPoint origin = RotatedTextOrigin(rect, c.hAlign, c.vAlign, c.angle, p);
    EXPECT_EQ(origin.x, c.expected.x);
    EXPECT_EQ(origin.y, c.expected.y);
  }
}

TEST(RotatedTextGeometryTest, ProjectionsTruncateTowardZero) {
  const TRotatedProjections p = ProjectRotatedText(60, 14, 90);
  // At 90° the sides swap axes, so A and D vanish.
  EXPECT_EQ(p.A, 0);
  EXPECT_EQ(p.B, 60);
  EXPECT_EQ(p.C, 14);
  EXPECT_EQ(p.D, 0);
}

}  // namespace

// The thumb: colours and pictures by state, and the outline, edges and grip
// of the shapes.
#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/tests/trackbar/painting/painting_fixture.h"
#include "controls/trackbar/painting/thumb_polygons.h"
#include "platform/graphics/bitmap.h"

namespace {

using namespace trackbar;

constexpr COLORREF kWhite = 0xFFFFFF, kEdge = 0x9D6F40;

using ThumbPainting = TrackBarPaintingFixture;

TEST_F(ThumbPainting, TheYearSlidersPointerHasItsEdgesAndGrip) {
  MakeYearSlider();
  Bar->SetPosition(25);
  Paint();
  const TRect r = Bar->ThumbRect();
  ASSERT_EQ(r.Right - r.Left, 10);
  ASSERT_EQ(r.Bottom - r.Top, 15);
  const int32_t L = r.Left, T = r.Top, B = r.Bottom;
  struct Expect {
    int32_t dx, dy;  // from (L, T)
    COLORREF Colour;
  } expected[] = {
      // Left side: white, border, white; right side the same from outside in.
      {0, 5, kWhite}, {1, 5, kEdge}, {2, 5, kWhite}, {10, 5, kWhite}, {9, 5, kEdge}, {8, 5, kWhite},
      // The flat top.
      {5, 0, kWhite}, {5, 1, kEdge}, {5, 2, kWhite},
      // The point: its tip at (L + 5, B), then the inner lines above it.
      {5, 15, kWhite}, {5, 14, kEdge}, {5, 13, kWhite}, {0, 10, kWhite}, {1, 11, kWhite}, {4, 14, kWhite},
      {6, 14, kWhite}, {1, 10, kEdge}, {3, 12, kEdge},
      // The grip: five pixels from T + 5.
      {5, 5, kEdge}, {5, 9, kEdge},
  };
  for (const Expect& e : expected) EXPECT_EQ(At(L + e.dx, T + e.dy), e.Colour) << e.dx << "," << e.dy;
  EXPECT_NE(At(L + 5, T + 4), kEdge) << "the grip starts at T + 5";
  EXPECT_NE(At(L + 5, T + 10), kEdge) << "and is five pixels long";
  EXPECT_EQ(At(L, B - 4), kFormColor) << "outside the point";
  EXPECT_EQ(At(L + 11, T + 1), kFormColor);
}

TEST_F(ThumbPainting, TheFaceColoursFollowTheState) {
  struct Case {
    const char* Name;
    bool Hot, Down, Enabled;
    TColor Upper, UpperTo, LowerCentre, LowerRim;
    COLORREF Border;
  } cases[] = {
      {"normal", false, false, true, 0xEEDBC8, 0xF6DDC9, 0xF7E1D0, 0xEDD4C0, 0x9D6F40},
      {"hot", true, false, true, 0xEBFDFF, 0xACECFF, 0xA4E9FF, 0x59DAFF, 0x99CEDB},
      {"down", false, true, true, 0x76AFF1, 0x4190F3, 0x4C9FFD, 0x0E72F1, 0x45667B},
      {"down and hot", true, true, true, 0x76AFF1, 0x4190F3, 0x4C9FFD, 0x0E72F1, 0x45667B},
      {"disabled while hot", true, false, false, 0, 0, 0, 0, 0},
  };
  MakeYearSlider();
  Bar->SetPosition(25);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Bar->SetEnabled(c.Enabled);
    Bar->SetThumbState(c.Hot, c.Down);
    Paint();
    const TRect r = Bar->ThumbRect();
    // The upper face runs down from Color towards ColorTo over its 9 rows.
    const COLORREF top = At(r.Left + 4, r.Top + 3);
    EXPECT_TRUE(Near(top, BlendColor(c.UpperTo, c.Upper, 33), 16)) << std::hex << top;
    // The lower face glows from the bottom centre: four of its nine rows up,
    // 4/9 of the way to the rim colour.
    const COLORREF lower = At(r.Left + 5, r.Bottom - 4);
    EXPECT_TRUE(Near(lower, BlendColor(c.LowerCentre, c.LowerRim, 56), 8)) << std::hex << lower;
    EXPECT_EQ(At(r.Left + 1, r.Top + 5), c.Border);
    EXPECT_EQ(At(r.Left, r.Top + 5), kWhite);
  }
}

TEST_F(ThumbPainting, WithTicksOnBothSidesThePointerHasTwoPoints) {
  MakeYearSlider();
  Bar->TickMark()->SetPosition(tmBoth);
  Bar->SetPosition(25);
  Paint();
  const TRect r = Bar->ThumbRect();
  const int32_t L = r.Left, T = r.Top, B = r.Bottom;
  EXPECT_EQ(At(L + 5, T), kWhite) << "top point";
  EXPECT_EQ(At(L + 5, B), kWhite) << "bottom point";
  EXPECT_NE(At(L, T + 4), kWhite) << "beside the top point";
  // The body's sides run from T + 5 to B - 5: H - 2 x (W div 2) pixels and the
  // start of the lower point.
  for (int32_t y = T + 5; y <= B - 5; ++y) EXPECT_EQ(At(L, y), kWhite) << y;
  EXPECT_EQ(At(L + 1, T + 5), kEdge);
}

TEST_F(ThumbPainting, WithoutShowAtMinMaxTheThumbHidesAtTheEnds) {
  MakeYearSlider();
  Bar->Thumb()->SetShowAtMinMax(false);
  for (int32_t position : {0, 1, 49, 50}) {
    SCOPED_TRACE(position);
    Bar->SetPosition(position);
    Paint();
    const TRect r = Bar->ThumbRect();
    const bool shown = position != 0 && position != 50;
    EXPECT_EQ(At(r.Left + 1, r.Top + 5) == kEdge, shown);
  }
}

TEST_F(ThumbPainting, AThumbPictureReplacesTheShapePerState) {
  const auto normal = SolidPicture(10, 15, kRed), hot = SolidPicture(10, 15, kGreen),
             disabled = SolidPicture(10, 15, kBlue);
  MakeYearSlider();
  Bar->Thumb()->SetPicture(normal.get());
  Bar->Thumb()->SetPictureHot(hot.get());
  Bar->SetPosition(25);
  struct Case {
    bool Hot, Down, Enabled, DisabledPicture;
    COLORREF Colour;
  } cases[] = {
      {false, false, true, false, kRed},
      {true, false, true, false, kGreen},
      {true, true, true, false, kRed},  // no down picture: the normal one
      {true, false, false, false, kGreen},  // no disabled picture: the one of the state
      {true, false, false, true, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hot " << c.Hot << ", down " << c.Down << ", enabled " << c.Enabled);
    Bar->Thumb()->SetPictureDisabled(c.DisabledPicture ? disabled.get() : nullptr);
    Bar->SetThumbState(c.Hot, c.Down);
    Bar->SetEnabled(c.Enabled);
    Paint();
    const TRect r = Bar->ThumbRect();
    EXPECT_EQ(At(r.Left + 1, r.Top + 1), c.Colour);
    EXPECT_EQ(At(r.Left + 9, r.Top + 14), c.Colour);
  }
}

TEST_F(ThumbPainting, TheLineThumbDrawsFourLinesAcrossTheBar) {
  struct Case {
    TTrackBarOrientation Orientation;
    TRect Bounds;
  } cases[] = {{trHorizontal, {10, 10, 206, 40}}, {trVertical, {10, 10, 40, 206}}};
  Bar->Thumb()->SetShape(tsLine);
  Bar->Thumb()->SetColor(kRed);
  Bar->Thumb()->SetColorTo(kGreen);
  const COLORREF colours[] = {COLORREF(kGreen), COLORREF(kRed), COLORREF(BlendColor(kRed, clWhite, 60)),
                              COLORREF(BlendColor(kRed, clWhite, 10))};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Orientation);
    Bar->SetOrientation(c.Orientation);
    Bar->SetBounds(c.Bounds.Left, c.Bounds.Top, c.Bounds.Right, c.Bounds.Bottom);
    Bar->SetPosition(5);
    Paint();
    const TRect r = Bar->ThumbRect();
    const bool vertical = c.Orientation == trVertical;
    EXPECT_EQ(vertical ? r.Left : r.Top, 3) << "across the whole inner side";
    EXPECT_EQ(vertical ? r.Right : r.Bottom, (vertical ? Bar->Width() : Bar->Height()) - 1);
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t at = (vertical ? r.Top : r.Left) + 5 - 1 + i;
      for (int32_t across : {vertical ? r.Left : r.Top, (vertical ? r.Right : r.Bottom) - 1})
        EXPECT_EQ(vertical ? At(across, at) : At(at, across), colours[i]) << i << " at " << across;
    }
  }
}

TEST_F(ThumbPainting, TheLineThumbLeavesOutTheLinesWhoseColourIsUnset) {
  // The first line takes the second colour, the other three the first and
  // its blends: an unset colour leaves its lines out, showing what lies under them.
  struct Case {
    TColor Color, ColorTo;
    bool Drawn[4];
  } cases[] = {{kRed, clNone, {false, true, true, true}}, {clNone, kGreen, {true, false, false, false}}};
  Bar->Thumb()->SetShape(tsLine);
  Bar->SetPosition(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Color << " " << c.ColorTo);
    Bar->Thumb()->SetColor(c.Color);
    Bar->Thumb()->SetColorTo(c.ColorTo);
    Paint();
    const TRect r = Bar->ThumbRect();
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(At(r.Left + 5 - 1 + i, r.Top) != kFormColor, c.Drawn[i]) << "line " << i;
  }
}

TEST_F(ThumbPainting, RectangleAndRoundThumbsHaveTheirEdgesAndMarks) {
  MakeYearSlider();
  Bar->SetPosition(25);
  struct Case {
    TThumbShape Shape;
    std::vector<std::pair<TPoint, COLORREF>> Expected;  // offsets from the thumb's top-left corner
  } cases[] = {
      {tsRectangle, {{{0, 7}, kWhite}, {{1, 7}, kEdge}, {{2, 7}, kWhite}, {{5, 6}, kEdge}, {{5, 2}, kWhite}}},
      {tsRoundRect, {{{0, 7}, kWhite}, {{1, 7}, kEdge}, {{5, 0}, kWhite}, {{5, 1}, kEdge}, {{0, 0}, kFormColor}}},
      // The centre dot in the border colour; no white rings.
      {tsRound, {{{6, 8}, kEdge}, {{5, 7}, kEdge}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Shape);
    Bar->Thumb()->SetShape(c.Shape);
    Paint();
    const TRect r = Bar->ThumbRect();
    for (const auto& [p, colour] : c.Expected) EXPECT_EQ(At(r.Left + p.x, r.Top + p.y), colour) << p.x << "," << p.y;
  }
}

// One polygon per variant: the loops and grips from the polygon tables.
TEST_F(ThumbPainting, PolygonThumbsDrawTheirLoopsAndGrips) {
  struct Case {
    TThumbShape Shape;
    TTrackBarOrientation Orientation;
    TTickMark Ticks;
    int32_t Variant;
  } cases[] = {
      {tsTriangleLeft, trHorizontal, tmBottomRight, 0}, {tsTriangleRight, trHorizontal, tmTopLeft, 1},
      {tsTriangle, trHorizontal, tmTopLeft, 2},         {tsTriangle, trHorizontal, tmBottomRight, 3},
      {tsPointerRightUp, trVertical, tmBoth, 4},        {tsPointerLeftUp, trHorizontal, tmBoth, 5},
      {tsPointerRightUp, trVertical, tmTopLeft, 0},     {tsPointerLeftUp, trVertical, tmBottomRight, 1},
  };
  // Long enough across for every grip to have a length.
  Bar->Thumb()->SetSize(30);
  Bar->Thumb()->SetWidth(16);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Shape << " / " << c.Orientation << " / " << c.Ticks);
    EXPECT_EQ(ThumbPolygonVariant(c.Shape, c.Orientation == trVertical, c.Ticks), c.Variant);
    Bar->SetOrientation(c.Orientation);
    if (c.Orientation == trVertical)
      Bar->SetBounds(10, 10, 90, 206);
    else
      Bar->SetBounds(10, 10, 206, 90);
    Bar->TickMark()->SetPosition(c.Ticks);
    Bar->Thumb()->SetShape(c.Shape);
    Bar->SetPosition(5);
    Paint();
    const TRect r = Bar->ThumbRect();
    const TThumbPolygon polygon = ThumbPolygon(c.Shape, c.Variant, r);
    // The border loop lies inside the outline: the middle of its first side
    // (a slanted side rasterised within a pixel of it), and the border grip.
    const TPoint a = polygon.BorderLoop[0], b = polygon.BorderLoop[1];
    int32_t edgePixels = 0;
    for (int32_t dy = -1; dy <= 1; ++dy)
      for (int32_t dx = -1; dx <= 1; ++dx) edgePixels += At((a.x + b.x) / 2 + dx, (a.y + b.y) / 2 + dy) == kEdge;
    EXPECT_GT(edgePixels, 0);
    const TPoint g{(polygon.GripFrom.x + polygon.GripTo.x) / 2, (polygon.GripFrom.y + polygon.GripTo.y) / 2};
    EXPECT_EQ(At(g), kEdge) << "grip at " << g.x << "," << g.y;
    const bool level = polygon.GripFrom.y == polygon.GripTo.y;
    EXPECT_EQ(At(g.x + (level ? 0 : 1), g.y + (level ? 1 : 0)), kWhite) << "the white grip beside it";
  }
}

TEST_F(ThumbPainting, PolygonTablesPlaceTheSlantedPointsAndGrips) {
  // A 20 x 24 thumb at (100, 10): r = 10, o = 12, mx = 110, my = 22, p = 5, q = 6.
  const TRect R{100, 10, 120, 34};
  struct Case {
    TThumbShape Shape;
    int32_t Variant;
    std::vector<TPoint> Outline;
    TPoint GripFrom, GripTo;
  } cases[] = {
      {tsTriangle, 0, {{100, 34}, {100, 10}, {120, 22}}, {103, 22}, {109, 22}},
      {tsTriangle, 1, {{100, 22}, {120, 10}, {120, 34}}, {111, 22}, {117, 22}},
      {tsTriangle, 3, {{100, 10}, {120, 10}, {110, 34}}, {110, 16}, {110, 28}},
      {tsPointerRightUp, 0, {{100, 10}, {120, 10}, {120, 34}, {112, 34}}, {114, 22}, {121, 22}},
      {tsPointerRightUp, 5, {{100, 20}, {120, 10}, {120, 34}, {100, 24}}, {110, 22}, {110, 32}},
      {tsPointerLeftUp, 1, {{100, 10}, {120, 10}, {120, 34}, {112, 34}}, {114, 22}, {121, 22}},
      {tsPointerLeftUp, 2, {{100, 10}, {120, 20}, {120, 34}, {100, 34}}, {110, 21}, {110, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Shape << " v" << c.Variant);
    const TThumbPolygon polygon = ThumbPolygon(c.Shape, c.Variant, R);
    EXPECT_EQ(polygon.Outline, c.Outline);
    EXPECT_EQ(polygon.GripFrom, c.GripFrom);
    EXPECT_EQ(polygon.GripTo, c.GripTo);
    EXPECT_EQ(polygon.OuterLoop.front(), polygon.OuterLoop.back()) << "closed loops";
    EXPECT_EQ(polygon.BorderLoop.front(), polygon.BorderLoop.back());
  }
}

}  // namespace

namespace {

TEST_F(ThumbPainting, HoveringRedrawsTheThumbAndButtonsInTheirHotColours) {
  MakeYearSlider();
  Bar->SetPosition(25);
  Paint();
  const TRect thumb = Bar->ThumbRect();
  Driver.MouseMove(Bar->ClientToScreen({thumb.Left + 5, thumb.Top + 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(At(thumb.Left + 1, thumb.Top + 5), 0x99CEDBu);
  Driver.MouseMove(Bar->ClientToScreen({13, 24}));
  Driver.RunUntilIdle();
  EXPECT_EQ(At(thumb.Left + 1, thumb.Top + 5), kEdge) << "the thumb back to normal";
  EXPECT_EQ(At(10, 24), 0x99CEDBu) << "the min button's glyph in its hot border colour";
}

}  // namespace

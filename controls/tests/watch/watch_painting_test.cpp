// The clock's painting, checked by colour at sample points of the 180 x 180
// clock (dial (10, 10)-(170, 170), centre (90, 90), radius 80).
#include <cmath>
#include <filesystem>

#include "controls/tests/watch/watch_fixture.h"
#include "platform/graphics/colors.h"
#include "platform/ui/components/timer_component.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

class WatchPainting : public WatchFixture {
 protected:
  COLORREF At(int x, int y) {
    Watch->Invalidate();
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(Watch->Handle(), {x, y});
  }
  static bool Near(COLORREF a, COLORREF b, int tolerance = 24) {
    for (int shift : {0, 8, 16})
      if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
  }
  // The colour at angle alpha (degrees clockwise from twelve) and radius rho.
  COLORREF AtAngle(double alpha, double rho) {
    const double r = alpha * M_PI / 180;
    return At(90 + int(std::lround(std::sin(r) * rho)), 90 - int(std::lround(std::cos(r) * rho)));
  }
  // How many dark pixels lie in the ring where the hour numbers stand.
  int NumberInk() {
    Watch->Invalidate();
    Driver.RunUntilIdle();
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = TTestDriver::Pixels(Watch->Handle(), width, height);
    int ink = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const double r = std::hypot(x - 90, y - 90);
        if (r > 50 && r < 66 && (pixels[y * width + x] & 0xFF) < 128) ++ink;
      }
    return ink;
  }
};

constexpr COLORREF kWhite = 0xFFFFFF, kBlack = 0x000000, kGray = 0x808080;

TEST_F(WatchPainting, DefaultDialIsWhiteInABlackBorder) {
  Watch->SetShowNumbers(false);
  SetClock(3, 0);
  EXPECT_TRUE(Near(At(90, 130), kWhite));   // inside, away from hands and marks
  EXPECT_TRUE(Near(At(11, 90), kBlack));    // the border, 4 pixels wide on the circle
  EXPECT_TRUE(Near(At(13, 90), kBlack) || Near(At(12, 90), kBlack));
  EXPECT_FALSE(Near(At(20, 90), kBlack));
  // Outside the dial: the control's own background, not the dial.
  EXPECT_FALSE(Near(At(12, 12), kBlack));
}

TEST_F(WatchPainting, HandsAtThreeOClock) {
  Watch->SetShowAMPM(false);
  Watch->Appearance()->SetHourPointerShadow(clNone);
  Watch->Appearance()->SetMinutePointerShadow(clNone);
  SetClock(3, 0);
  // The hour hand points right, half a radius long; the minute hand up, 0.7.
  EXPECT_TRUE(Near(AtAngle(90, 35), kBlack));
  EXPECT_FALSE(Near(AtAngle(90, 46), kBlack));
  EXPECT_TRUE(Near(AtAngle(0, 50), kBlack));
  EXPECT_FALSE(Near(AtAngle(0, 60), kBlack));
  EXPECT_TRUE(Near(AtAngle(180, 12), kWhite));
}

TEST_F(WatchPainting, MarkRadii) {
  // Hour marks run from 70.2 to 78, minute marks from 74.1 to 78.
  Watch->SetShowNumbers(false);
  Watch->Appearance()->SetMinuteMarkWidth(2);
  Watch->Appearance()->SetHourMarkWidth(2);
  SetClock(0, 0);
  EXPECT_TRUE(Near(AtAngle(30, 72), kBlack));
  EXPECT_TRUE(Near(AtAngle(30, 68), kWhite));
  EXPECT_TRUE(Near(AtAngle(6, 76), kGray, 40));
  EXPECT_TRUE(Near(AtAngle(6, 72), kWhite));
  // tmQuartHours keeps only the four quarter marks.
  Watch->Appearance()->SetTickMarks(tmQuartHours);
  EXPECT_TRUE(Near(AtAngle(30, 72), kWhite));
  EXPECT_TRUE(Near(AtAngle(6, 76), kWhite));
  EXPECT_TRUE(Near(AtAngle(90, 74), kBlack));
}

// The numbers stand a mark length b inside the dial's edge; without a set
// length b is 2 more than a tenth of the outer radius, rounded halves to even.
// On a dial of outer radius 85 that tenth is 8.5: the numbers stand as with
// a set length of 10, not 11. The marks are drawn in the dial's colour, so
// only the numbers tell the pictures apart.
TEST_F(WatchPainting, TheNumbersRingRoundsHalvesToEven) {
  Watch->SetBounds(20, 20, 194, 194);  // dial side 174, R 87, outer radius 87 - 4 div 2
  Watch->Appearance()->SetHourColor(kWhite);
  Watch->Appearance()->SetMinuteColor(kWhite);
  auto picture = [&](uint8_t markLength) {
    Watch->Appearance()->SetHourMarkLength(markLength);
    Watch->Invalidate();
    Driver.RunUntilIdle();
    int width = 0, height = 0;
    return TTestDriver::Pixels(Watch->Handle(), width, height);
  };
  const std::vector<COLORREF> unset = picture(0);
  EXPECT_TRUE(unset == picture(10));
  EXPECT_FALSE(unset == picture(11));
}

TEST_F(WatchPainting, NumbersFollowTheTickMarks) {
  Watch->SetShowAMPM(false);
  Watch->Appearance()->SetCenterPointSize(0);
  SetClock(0, 0);  // both hands up, through the ring at twelve only
  Watch->Appearance()->SetTickMarks(tmHours);
  const int hands = NumberInk();
  Watch->Appearance()->SetTickMarks(tmQuartHours);
  const int quarters = NumberInk();
  Watch->Appearance()->SetTickMarks(tmAll);
  const int all = NumberInk();
  EXPECT_GT(quarters, hands);
  EXPECT_GT(all, quarters + (quarters - hands));
}

TEST_F(WatchPainting, NoBorderInNoColour) {
  Watch->Appearance()->SetBorderColor(clNone);
  Watch->Appearance()->SetBackgroundColor(0x00FF00);
  SetClock(3, 0);
  const COLORREF edge = At(11, 90);
  EXPECT_FALSE(Near(edge, kWhite));
  EXPECT_FALSE(Near(edge, kBlack));
}

TEST_F(WatchPainting, ShadowResolvesSystemColours) {
  Watch->SetShowAMPM(false);
  Watch->Appearance()->SetCenterPointSize(0);
  Watch->Appearance()->SetHourPointer(0x00FF00);  // a green hand over its shadow
  SetClock(3, 0);
  // The hour shadow lies 3 pixels below the hand; on white at alpha 80 the
  // button shadow grey gives an even grey, never a red tint.
  const COLORREF shadow = At(90 + 30, 90 + 5);
  const int r = shadow & 0xFF, g = (shadow >> 8) & 0xFF, b = (shadow >> 16) & 0xFF;
  EXPECT_LT(r, 250);
  EXPECT_NEAR(r, g, 6);
  EXPECT_NEAR(g, b, 6);
}

TEST_F(WatchPainting, ShortLineAndArrowHandsShowTheTime) {
  Watch->SetShowAMPM(false);
  Watch->Appearance()->SetHourPointerShadow(clNone);
  Watch->Appearance()->SetMinutePointerShadow(clNone);
  SetClock(3, 0);
  Watch->Appearance()->SetPointerStyle(psShortLine);
  EXPECT_TRUE(Near(AtAngle(90, 24), kBlack));
  EXPECT_FALSE(Near(AtAngle(90, 34), kBlack));
  EXPECT_TRUE(Near(AtAngle(0, 36), kBlack));
  EXPECT_FALSE(Near(AtAngle(0, 46), kBlack));
  Watch->Appearance()->SetPointerStyle(psLineArrow);
  EXPECT_TRUE(Near(AtAngle(0, 50), kBlack));
  // The arrow head is wider than the hand's pen.
  EXPECT_TRUE(Near(At(90 + 4, 90 - 52), kBlack));
  EXPECT_FALSE(Near(At(90 + 4, 90 - 30), kBlack));
}

TEST_F(WatchPainting, PointerStyleHandsAndCentrePoint) {
  Watch->SetShowAMPM(false);
  Watch->Appearance()->SetPointerStyle(psPointer);
  Watch->Appearance()->SetHourPointer(0x0000FF);
  Watch->Appearance()->SetCenterPointSize(10);
  Watch->Appearance()->SetCenterPointColor(0xFF0000);
  SetClock(3, 0);
  EXPECT_TRUE(Near(At(90, 90), 0xFF0000));
  EXPECT_TRUE(Near(AtAngle(90, 20), 0x0000FF));
}

TEST_F(WatchPainting, AMPMBoxShowsTheHalfOfTheDay) {
  // The box colours are stored without a change notice: the dial is redrawn
  // when the box is shown again.
  Watch->Appearance()->SetAMPMColor(0x00FFFF);
  Watch->SetShowAMPM(false);
  Watch->SetShowAMPM(true);
  SetClock(9, 15);
  const TRect box = Watch->GetAMPMRect();
  EXPECT_TRUE(Near(At(box.Left + 1, box.Top + 1), 0x00FFFF));
  EXPECT_TRUE(Near(At(box.Left, box.Top + box.Height() / 2), kBlack));
}

TEST_F(WatchPainting, EveryStyleIsKeptAsAPicture) {
  std::filesystem::create_directories("watch_styles");
  const char* names[] = {"classic", "tower",      "fluorescent", "emerald", "bluestar", "fuchsia",
                         "black",   "blackwhite", "gray",        "supernova", "sports", "smooth"};
  SetClock(10, 8);
  for (int style = wsSmooth; style >= wsClassic; --style) {
    Watch->SetStyle(TWatchStyle(style));
    Watch->Invalidate();
    Driver.RunUntilIdle();
    const std::string path = std::string("watch_styles/") + names[style] + ".png";
    EXPECT_TRUE(TTestDriver::SavePng(Watch->Handle(), String(path.begin(), path.end())));
    // The dial is drawn: its centre region is not the form's background.
    EXPECT_NE(TTestDriver::Pixel(Watch->Handle(), {90, 130}), TTestDriver::Pixel(Watch->Handle(), {2, 2}))
        << names[style];
  }
}

}  // namespace

namespace {

TEST_F(WatchPainting, AMPMRollRunsAsTimedFramesBetweenInput) {
  SetClock(9, 15);
  const TRect box = Watch->GetAMPMRect();
  int width = 0, height = 0;
  auto boxPixels = [&] {
    Driver.RunUntilIdle();
    const std::vector<COLORREF> all = TTestDriver::Pixels(Watch->Handle(), width, height);
    std::vector<COLORREF> inside;
    for (int y = box.Top + 1; y < box.Bottom - 1; ++y)
      for (int x = box.Left + 1; x < box.Right - 1; ++x) inside.push_back(all[y * width + x]);
    return inside;
  };
  const std::vector<COLORREF> am = boxPixels();
  ClickAt({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
  EXPECT_EQ(Shown(), "21:15");  // the time changed at once; only the box rolls
  EXPECT_EQ(Watch->RollFrame(), 0);
  Driver.AdvanceClock(10);
  EXPECT_EQ(Watch->RollFrame(), 1);
  // Input is handled between frames.
  Watch->SetAnimation(false);
  Watch->HandleKey(VK_RIGHT);
  EXPECT_EQ(Shown(), "21:16");
  Driver.AdvanceClock(10 * (box.Height() / 2 - 1));
  EXPECT_EQ(Watch->RollFrame(), box.Height() / 2);
  const std::vector<COLORREF> middle = boxPixels();
  EXPECT_NE(middle, am);
  Driver.AdvanceClock(10 * box.Height());
  EXPECT_EQ(Watch->RollFrame(), -1);
  const std::vector<COLORREF> pm = boxPixels();
  EXPECT_NE(pm, am);
  EXPECT_NE(pm, middle);
}

TEST_F(WatchPainting, NoRollWithoutAnimationOrFromTheClock) {
  Watch->SetAnimation(false);
  SetClock(9, 15);
  const TRect box = Watch->GetAMPMRect();
  ClickAt({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
  EXPECT_EQ(Watch->RollFrame(), -1);
  Watch->SetAnimation(true);
  SetClock(8, 0);  // a time written by code switches the box without rolling
  EXPECT_TRUE(Watch->IsAM());
  EXPECT_EQ(Watch->RollFrame(), -1);
}

}  // namespace

#include "platform/graphics/bitmap.h"
#include "platform/graphics/png_image.h"

namespace {

// A 40 x 40 bitmap: magenta with a blue square in its middle.
void PaintSample(TBitmap& bitmap) {
  bitmap.SetSize(40, 40);
  bitmap.Canvas()->Brush()->SetColor(0xFF00FF);
  bitmap.Canvas()->FillRect(TRect{0, 0, 40, 40});
  bitmap.Canvas()->Brush()->SetColor(0xFF0000);
  bitmap.Canvas()->FillRect(TRect{10, 10, 30, 30});
}

TEST_F(WatchPainting, PicturesReplaceTheFill) {
  Watch->SetShowAMPM(false);
  Watch->SetShowNumbers(false);
  Watch->Appearance()->SetTickMarks(tmNone);
  Watch->Appearance()->SetBorderWidth(0);
  Watch->Appearance()->SetCenterPointSize(0);
  Watch->Appearance()->SetHourPointer(0x00FF00);
  Watch->Appearance()->SetMinutePointer(0x00FF00);
  Watch->Appearance()->SetBackgroundColor(0x00FFFF);
  SetClock(6, 30);  // both hands down, out of the way
  const COLORREF form = At(2, 2);

  // A bitmap is stretched over the client area with its corner colour left out.
  TBitmap bitmap;
  PaintSample(bitmap);
  Watch->Appearance()->Picture()->SetGraphic(&bitmap);
  EXPECT_TRUE(Near(At(90, 80), 0xFF0000));  // the middle square, stretched to 45..135
  EXPECT_TRUE(Near(At(50, 50), 0xFF0000));
  EXPECT_EQ(At(30, 30), form);  // magenta left out: the form shows through
  EXPECT_FALSE(Near(At(90, 40), 0x00FFFF));  // no fill under the picture

  // A PNG goes at its own size to the top left, opaque.
  TPngImage png;
  png.Assign(&bitmap);
  Watch->Appearance()->Picture()->SetGraphic(&png);
  EXPECT_TRUE(Near(At(20, 20), 0xFF0000));
  EXPECT_TRUE(Near(At(5, 5), 0xFF00FF));
  EXPECT_FALSE(Near(At(50, 50), 0xFF0000));
}

}  // namespace

namespace {

// A bare dial: no numbers, box, marks, centre point or border; both hands
// pointing down and to the left, away from the points sampled.
class WatchDialTest : public WatchPainting {
 protected:
  void SetUp() override {
    WatchPainting::SetUp();
    Watch->SetShowNumbers(false);
    Watch->SetShowAMPM(false);
    TWatchAppearance* a = Watch->Appearance();
    a->SetTickMarks(tmNone);
    a->SetCenterPointSize(0);
    a->SetBorderWidth(0);
    a->SetHourPointerShadow(clNone);
    a->SetMinutePointerShadow(clNone);
    SetClock(7, 35);
  }
  static int Level(COLORREF pixel) { return int(pixel & 0xFF); }
};

struct GradientCase {
  TWatchGradient Gradient;
  TWatchShape Shape;
  TPoint Point;
  int Level;  // the grey expected there, from white (255) to black (0)
};

class WatchGradientTest : public WatchDialTest, public ::testing::WithParamInterface<GradientCase> {};

// From BackgroundColor (white) to BackgroundColorTo (black): the linear
// gradients run over the whole client area, the radial one from the centre to
// the dial's edge.
TEST_P(WatchGradientTest, TheFillRunsFromTheFirstColourToTheSecond) {
  TWatchAppearance* a = Watch->Appearance();
  a->SetShape(GetParam().Shape);
  a->SetBackgroundColor(0xFFFFFF);
  a->SetBackgroundColorTo(0x000000);
  a->SetBackgroundGradient(GetParam().Gradient);
  const COLORREF pixel = At(GetParam().Point.x, GetParam().Point.y);
  EXPECT_NEAR(Level(pixel), GetParam().Level, 20);
  EXPECT_TRUE(Near(pixel, RGB(Level(pixel), Level(pixel), Level(pixel)), 2));  // a grey
}

INSTANTIATE_TEST_SUITE_P(
    Gradients, WatchGradientTest,
    ::testing::Values(GradientCase{wgVertical, wsRect, {50, 15}, 233}, GradientCase{wgVertical, wsRect, {130, 15}, 233},
                      GradientCase{wgVertical, wsRect, {50, 90}, 127}, GradientCase{wgVertical, wsRect, {50, 165}, 22},
                      GradientCase{wgDiagonalForward, wsRect, {15, 15}, 234},
                      GradientCase{wgDiagonalForward, wsRect, {165, 15}, 127},
                      GradientCase{wgDiagonalForward, wsRect, {15, 165}, 127},
                      GradientCase{wgDiagonalForward, wsRect, {165, 165}, 21},
                      GradientCase{wgDiagonalBackward, wsRect, {165, 15}, 234},
                      GradientCase{wgDiagonalBackward, wsRect, {15, 15}, 127},
                      GradientCase{wgDiagonalBackward, wsRect, {165, 165}, 127},
                      GradientCase{wgDiagonalBackward, wsRect, {15, 165}, 21},
                      // Radial: 20, 40 and 60 pixels out from the centre of the 80-pixel circle.
                      GradientCase{wgRadial, wsCircle, {104, 76}, 191},
                      GradientCase{wgRadial, wsCircle, {118, 62}, 127}, GradientCase{wgRadial, wsCircle, {132, 48}, 64},
                      GradientCase{wgRadial, wsCircle, {62, 62}, 127}, GradientCase{wgRadial, wsRect, {90, 50}, 127},
                      GradientCase{wgRadial, wsRoundRect, {90, 50}, 127}));

enum DialPart { Border, Fill, Outside };

struct ShapeCase {
  TWatchShape Shape;
  TPoint Point;
  DialPart Part;
};

class WatchShapeTest : public WatchDialTest, public ::testing::WithParamInterface<ShapeCase> {};

// A green dial in a blue 2-pixel border over (10, 10)-(170, 170): square,
// with corners of radius 8, or round.
TEST_P(WatchShapeTest, TheDialHasItsShape) {
  TWatchAppearance* a = Watch->Appearance();
  a->SetShape(GetParam().Shape);
  a->SetBackgroundColor(0x00FF00);
  a->SetBorderColor(0xFF0000);
  a->SetBorderWidth(2);
  const COLORREF outside = At(2, 2);
  const COLORREF expected[] = {0xFF0000, 0x00FF00, outside};
  EXPECT_TRUE(Near(At(GetParam().Point.x, GetParam().Point.y), expected[GetParam().Part], 40));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WatchShapeTest,
    ::testing::Values(ShapeCase{wsRect, {10, 10}, Border}, ShapeCase{wsRect, {90, 10}, Border},
                      ShapeCase{wsRect, {169, 90}, Border}, ShapeCase{wsRect, {13, 13}, Fill},
                      ShapeCase{wsRect, {8, 8}, Outside}, ShapeCase{wsRoundRect, {10, 10}, Outside},
                      ShapeCase{wsRoundRect, {90, 10}, Border}, ShapeCase{wsRoundRect, {12, 90}, Fill},
                      ShapeCase{wsRoundRect, {14, 14}, Fill}, ShapeCase{wsRoundRect, {163, 163}, Fill},
                      ShapeCase{wsRoundRect, {168, 168}, Outside}, ShapeCase{wsCircle, {10, 10}, Outside},
                      ShapeCase{wsCircle, {30, 30}, Outside}, ShapeCase{wsCircle, {90, 10}, Border},
                      ShapeCase{wsCircle, {90, 16}, Fill}));

struct QuarterMarkCase {
  THourMarkStyle Style;
  TPoint Point;
  bool Marked;
};

class WatchQuarterMarkTest : public WatchDialTest, public ::testing::WithParamInterface<QuarterMarkCase> {};

// Quarter marks of width 2 from radius 70 to 78: one line through the centre
// line, or two lines 2 pixels to each side of it (left and right at twelve,
// above and below at three).
TEST_P(WatchQuarterMarkTest, QuarterMarksAreSingleOrDoubled) {
  TWatchAppearance* a = Watch->Appearance();
  a->SetBorderWidth(4);
  a->SetBorderColor(clNone);
  a->SetTickMarks(tmQuartHours);
  a->SetHourMarkWidth(2);
  a->SetHourMarkStyle(GetParam().Style);
  EXPECT_EQ(Near(At(GetParam().Point.x, GetParam().Point.y), kBlack, 60), GetParam().Marked);
}

INSTANTIATE_TEST_SUITE_P(Styles, WatchQuarterMarkTest,
                         ::testing::Values(QuarterMarkCase{hmsLine, {90, 16}, true},
                                           QuarterMarkCase{hmsLine, {88, 16}, false},
                                           QuarterMarkCase{hmsLine, {92, 16}, false},
                                           QuarterMarkCase{hmsLine, {164, 90}, true},
                                           QuarterMarkCase{hmsQuartDblLine, {90, 16}, false},
                                           QuarterMarkCase{hmsQuartDblLine, {88, 16}, true},
                                           QuarterMarkCase{hmsQuartDblLine, {92, 16}, true},
                                           QuarterMarkCase{hmsQuartDblLine, {164, 90}, false},
                                           QuarterMarkCase{hmsQuartDblLine, {164, 88}, true},
                                           QuarterMarkCase{hmsQuartDblLine, {164, 92}, true}));

}  // namespace

#include <functional>

namespace {

// Paints the clock (a second one beside the fixture's, on the same form) and
// gives its pixels.
std::vector<COLORREF> PaintedPixels(TTestDriver& driver, TDazWatch* watch) {
  watch->Invalidate();
  driver.RunUntilIdle();
  int width = 0, height = 0;
  return TTestDriver::Pixels(watch->Handle(), width, height);
}

// Everything the kept dial is drawn from: changed after a paint, the next
// paint shows what a clock that had it from the start shows.
TEST_F(WatchPainting, AChangeAfterAPaintShowsAsOnAClockPaintedWithIt) {
  struct Case {
    const char* Name;
    std::function<void(TDazWatch&)> Change;
  };
  const Case cases[] = {
      {"Color", [](TDazWatch& w) { w.SetColor(clRed); }},
      {"the parent's Color", [this](TDazWatch&) { Form->SetColor(clAqua); }},
      {"AMPMColor", [](TDazWatch& w) { w.Appearance()->SetAMPMColor(0x00FFFF); }},
      {"AMPMBorderColor", [](TDazWatch& w) { w.Appearance()->SetAMPMBorderColor(0x0000FF); }},
      {"BackgroundColor", [](TDazWatch& w) { w.Appearance()->SetBackgroundColor(0x80FF80); }},
      {"BorderColor", [](TDazWatch& w) { w.Appearance()->SetBorderColor(0xFF0000); }},
      {"HourFont", [](TDazWatch& w) { w.Appearance()->HourFont()->SetColor(clBlue); }},
      {"AMPMFont", [](TDazWatch& w) { w.Appearance()->AMPMFont()->SetSize(14); }},
      {"Size", [](TDazWatch& w) { w.Appearance()->SetSize(100); }},
      {"ShowNumbers", [](TDazWatch& w) { w.SetShowNumbers(false); }},
      {"ShowAMPM", [](TDazWatch& w) { w.SetShowAMPM(false); }},
      {"Style", [](TDazWatch& w) { w.SetStyle(wsTower); }},
      {"ComponentStyle", [](TDazWatch& w) { w.SetComponentStyle(tsOffice2007Obsidian); }},
      {"Width", [](TDazWatch& w) { w.SetWidth(150); }},
  };
  // The form's colour differs from the clock's own, so that following it shows.
  Form->SetColor(clYellow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* painted = Add<TDazWatch>({0, 0, 180, 180});
    painted->SetParentColor(true);
    PaintedPixels(Driver, painted);
    c.Change(*painted);
    const std::vector<COLORREF> repainted = PaintedPixels(Driver, painted);
    auto* fresh = Add<TDazWatch>({200, 0, 380, 180});
    fresh->SetParentColor(true);
    c.Change(*fresh);
    EXPECT_EQ(repainted, PaintedPixels(Driver, fresh));
    delete painted;
    delete fresh;
  }
}

}  // namespace

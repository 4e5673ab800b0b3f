// Gradient settings: defaults, the middle colour, the sub-gradient, Assign,
// and drawing rectangles, rotated rectangles and radial fills.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chart/canvas/system_entry_points.h"
#include "chart/settings/zad_gradient.h"
#include "chart/tests/canvas/test_canvas.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/windowing/system_functions.h"

namespace {

TEST(ZadGradient, NewGradientDefaults) {
  TZadGradient gradient;
  EXPECT_FALSE(gradient.Visible());
  EXPECT_EQ(gradient.StartColor(), clWhite);
  EXPECT_EQ(gradient.EndColor(), 0x00FFFF);
  EXPECT_EQ(gradient.Direction(), gdTopBottom);
  EXPECT_EQ(gradient.Balance(), 50);
  EXPECT_EQ(gradient.MidColor(), clNone);
  EXPECT_EQ(gradient.Angle(), 0);
  EXPECT_FALSE(gradient.HasSubGradient());
}

TEST(ZadGradient, MiddleColourSwitchesOnAndOff) {
  int notified = 0;
  TZadGradient gradient([&](TObject*) { ++notified; });
  gradient.SetMidColor(clNone);
  EXPECT_EQ(notified, 0);
  gradient.SetMidColor(clRed);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(gradient.MidColor(), clRed);
  gradient.SetMidColor(clRed);
  EXPECT_EQ(notified, 1);
  gradient.SetMidColor(clNone);
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(gradient.MidColor(), clNone);
  gradient.UseMiddleColor();  // the stored colour comes back
  EXPECT_EQ(gradient.MidColor(), clRed);
  EXPECT_EQ(notified, 3);
}

TEST(ZadGradient, AssignCopiesOrRemovesTheSubGradientButNotItsTransparency) {
  TZadGradient target;
  target.SubGradient()->SetTransparency(70);
  TZadGradient source;
  source.SetStartColor(clRed);
  source.SetVisible(true);
  target.Assign(&source);
  EXPECT_FALSE(target.HasSubGradient());
  EXPECT_EQ(target.StartColor(), clRed);
  EXPECT_TRUE(target.Visible());

  source.SubGradient()->SetTransparency(20);
  source.SubGradient()->SetEndColor(clBlue);
  target.Assign(&source);
  ASSERT_TRUE(target.HasSubGradient());
  EXPECT_EQ(target.SubGradient()->EndColor(), clBlue);
  EXPECT_EQ(target.SubGradient()->Transparency(), 20);  // the SubGradient setter copies it
  TSubGradient plain;
  plain.SetTransparency(90);
  target.SubGradient()->Assign(&plain);  // Assign alone does not
  EXPECT_EQ(target.SubGradient()->Transparency(), 20);
}

TEST(ZadGradient, NoSubGradientGivenRemovesTheOverlay) {
  int notified = 0;
  TZadGradient gradient([&](TObject*) { ++notified; });
  gradient.SetSubGradient(nullptr);  // none to remove
  EXPECT_FALSE(gradient.HasSubGradient());
  EXPECT_EQ(notified, 0);
  gradient.SubGradient()->SetVisible(true);
  notified = 0;
  gradient.SetSubGradient(nullptr);
  EXPECT_FALSE(gradient.HasSubGradient());
  EXPECT_EQ(notified, 1);
}

TEST(ZadGradient, RectangleFillThroughTheCanvasGradient) {
  TBitmapTestCanvas canvas(30, 30);
  TZadGradient gradient;
  gradient.SetVisible(true);
  gradient.SetStartColor(clRed);
  gradient.SetEndColor(clRed);
  gradient.Draw(&canvas, {0, 0, 30, 30}, 0);
  EXPECT_EQ(canvas.At(0, 0), clRed);
  TBitmapTestCanvas rounded(30, 30);
  gradient.Draw(&rounded, {0, 0, 30, 30}, 20);
  EXPECT_EQ(rounded.At(0, 0), clWhite);
  EXPECT_EQ(rounded.At(15, 15), clRed);
  EXPECT_EQ(rounded.At(15, 0), clRed);
}

TEST(ZadGradient, FourPointsFillWithoutOutline) {
  TBitmapTestCanvas canvas(30, 30);
  canvas.Pen()->SetColor(clBlue);
  TZadGradient gradient;
  gradient.SetVisible(true);
  gradient.SetStartColor(clLime);
  gradient.SetEndColor(clLime);
  TFourPoints points{TPoint{5, 5}, TPoint{25, 5}, TPoint{25, 25}, TPoint{5, 25}};
  gradient.Draw(&canvas, points);
  EXPECT_EQ(canvas.At(15, 15), clLime);
  EXPECT_EQ(canvas.At(5, 15), clLime);  // no blue outline
  EXPECT_EQ(canvas.Pen()->Style(), psClear);
}

// In 3D the points are projected at the depth first (the caller's points
// become the projected ones); flat they are filled as given.
TEST(ZadGradient, PolygonsAreProjectedAtTheirDepthIn3D) {
  TShapeRecordingCanvas canvas(100, 100, true);
  TZadGradient gradient;
  gradient.SetVisible(true);
  const TPointArray given{{10, 10}, {60, 10}, {60, 60}};
  TPointArray points = given;
  gradient.Draw(&canvas, points, 20, true);
  TPointArray projected;
  for (const TPoint& p : given) projected.push_back(canvas.Calculate3DPosition(p, 20));
  ASSERT_NE(projected, given);
  ASSERT_EQ(canvas.Polygons.size(), 1u);
  EXPECT_EQ(canvas.Polygons[0], projected);
  EXPECT_EQ(points, projected);
  points = given;
  gradient.Draw(&canvas, points, 20, false);
  EXPECT_EQ(canvas.Polygons.at(1), given);

  TFourPoints four{TPoint{10, 10}, TPoint{60, 10}, TPoint{60, 60}, TPoint{10, 60}};
  TPointArray fourProjected;
  for (const TPoint& p : four) fourProjected.push_back(canvas.Calculate3DPosition(p, 20));
  gradient.Draw(&canvas, four, 20);
  EXPECT_EQ(canvas.Polygons.at(2), fourProjected);
  EXPECT_EQ(canvas.Pen()->Style(), psClear);
}

// Counts the ellipses of radial fills.
class TEllipseCounter : public TBitmapTestCanvas {
 public:
  using TBitmapTestCanvas::TBitmapTestCanvas;
  using TBitmapTestCanvas::Ellipse;
  void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override {
    ++Count;
    TBitmapTestCanvas::Ellipse(X1, Y1, X2, Y2);
  }
  int Count = 0;
};

TEST(ZadGradient, RadialFillDrawsUpToTwoHundredFiftySixEllipses) {
  struct Case {
    int32_t width, height, ellipses;
  };
  for (const Case& c : {Case{10, 4, 11}, Case{11, 4, 11}, Case{1000, 4, 256}}) {
    TEllipseCounter canvas(c.width, c.height);
    canvas.GradientFill({0, 0, c.width, c.height}, clRed, clBlue, gdRadial, 50, 0, 0);
    EXPECT_EQ(canvas.Count, c.ellipses) << c.width << " x " << c.height;
  }
}

TEST(ZadGradient, RadialFillRunsFromTheRimToTheCentreAndRestoresTheCanvas) {
  for (bool dcBrush : {true, false}) {
    SetFunctionAvailable(u"SetDCBrushColor", dcBrush);
    TBitmapTestCanvas canvas(60, 60);
    canvas.Brush()->SetColor(clYellow);
    canvas.Pen()->SetStyle(psDot);
    canvas.GradientFill({10, 10, 50, 50}, clRed, clBlue, gdRadial, 50, 0, 0);
    EXPECT_EQ(canvas.At(10, 10), clBlue) << dcBrush;  // the corner has the end colour
    EXPECT_EQ(canvas.At(5, 5), clWhite) << dcBrush;   // clipped to the rectangle
    const auto centre = static_cast<uint32_t>(canvas.At(30, 30));
    EXPECT_GT(centre & 0xFF, 0xC0u) << dcBrush;  // mostly red in the middle
    EXPECT_EQ(canvas.Brush()->Color(), clYellow);
    EXPECT_EQ(canvas.Pen()->Style(), psDot);
    canvas.Brush()->SetColor(clLime);  // the canvas fills with its own brush again
    canvas.FillRect({0, 0, 5, 5});
    EXPECT_EQ(canvas.At(1, 1), clLime) << dcBrush;
  }
  ResetFunctionAvailability();
  LoadDCColorFunctions();
}

TEST(ZadGradient, RotatedFillGoesThroughABitmapCentredOnTheRectangle) {
  const TGradientRotateHook installed = GradientRotateHook();
  TSize seen;
  GradientRotateHook() = [&](TCustomZadGradient* gradient, TBitmap* bitmap) {
    EXPECT_EQ(gradient->Angle(), 90);
    seen = {bitmap->Width(), bitmap->Height()};
  };
  TBitmapTestCanvas canvas(200, 200);
  TZadGradient gradient;
  gradient.SetVisible(true);
  gradient.SetAngle(90);
  gradient.SetStartColor(clRed);
  gradient.SetEndColor(clRed);
  gradient.Draw(&canvas, {50, 50, 150, 100}, 0);
  GradientRotateHook() = nullptr;
  EXPECT_EQ(seen, (TSize{52, 102}));
  EXPECT_EQ(gradient.Angle(), 90);
  // The (here unturned) bitmap is centred on the rectangle and clipped to it.
  EXPECT_EQ(canvas.At(75, 50), clRed);
  EXPECT_EQ(canvas.At(124, 99), clRed);
  EXPECT_EQ(canvas.At(73, 75), clWhite);
  EXPECT_EQ(canvas.At(100, 49), clWhite);

  // Without a rotation routine the gradient fills its rectangle unrotated.
  TBitmapTestCanvas plain(200, 200);
  gradient.Draw(&plain, {50, 50, 150, 100}, 0);
  EXPECT_EQ(plain.At(50, 50), clRed);
  EXPECT_EQ(plain.At(149, 99), clRed);
  EXPECT_EQ(plain.At(150, 75), clWhite);
  GradientRotateHook() = installed;
}

TEST(ZadGradient, TheFilterModuleTurnsRotatedGradients) {
  ASSERT_TRUE(GradientRotateHook());  // installed at start-up
  TBitmapTestCanvas canvas(200, 200);
  TZadGradient gradient;
  gradient.SetVisible(true);
  gradient.SetDirection(gdTopBottom);
  gradient.SetStartColor(clRed);
  gradient.SetEndColor(clBlue);
  gradient.SetAngle(90);
  gradient.Draw(&canvas, {50, 50, 150, 100}, 0);
  // A quarter turn: the colours change from left to right, not downwards.
  EXPECT_EQ(canvas.At(100, 52), canvas.At(100, 97));
  EXPECT_EQ(canvas.At(60, 60), canvas.At(60, 90));
  const auto red = [&](int32_t x) { return canvas.At(x, 75) & 0xFF; };
  EXPECT_GT(std::abs(red(55) - red(145)), 200);
  EXPECT_EQ(canvas.At(49, 75), clWhite);  // clipped to the rectangle

  TBitmapTestCanvas unturned(200, 200);
  gradient.SetAngle(0);
  gradient.Draw(&unturned, {50, 50, 150, 100}, 0);
  EXPECT_NE(unturned.At(100, 52), unturned.At(100, 97));
}

// A monochrome canvas paints every gradient in greys: also a radial
// sub-gradient laid over the fill and a turned gradient, which is painted
// on a canvas of its own first.
TEST(ZadGradient, AMonochromeCanvasPaintsOverlaysAndTurnedGradientsInGreys) {
  ASSERT_TRUE(GradientRotateHook());  // installed at start-up
  auto isGrey = [](TColor colour) {
    const auto rgb = static_cast<uint32_t>(colour);
    return (rgb & 0xFF) == ((rgb >> 8) & 0xFF) && (rgb & 0xFF) == ((rgb >> 16) & 0xFF);
  };
  for (const bool turned : {false, true}) {
    TBitmapTestCanvas canvas(200, 200);
    canvas.SetMonochrome(true);
    TZadGradient gradient;
    gradient.SetVisible(true);
    gradient.SetStartColor(clRed);
    gradient.SetEndColor(clBlue);
    if (turned) gradient.SetAngle(30);
    TSubGradient* overlay = gradient.SubGradient();
    overlay->SetVisible(!turned);
    overlay->SetDirection(gdRadial);
    overlay->SetStartColor(clLime);
    overlay->SetEndColor(clLime);
    overlay->SetTransparency(0);
    gradient.Draw(&canvas, {50, 50, 150, 100}, 0);
    for (int32_t y = 50; y < 100; y += 7)
      for (int32_t x = 50; x < 150; x += 7)
        ASSERT_TRUE(isGrey(canvas.At(x, y)))
            << turned << " at " << x << ", " << y << ": " << std::hex << canvas.At(x, y);
  }
}

// Remembers each ellipse of a radial fill with the brush colour it is drawn in.
class TRingRecorder : public TBitmapTestCanvas {
 public:
  using TBitmapTestCanvas::Ellipse;
  using TBitmapTestCanvas::TBitmapTestCanvas;
  void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override {
    Rings.push_back({Brush()->Color(), TRect{X1, Y1, X2, Y2}});
    TBitmapTestCanvas::Ellipse(X1, Y1, X2, Y2);
  }
  struct TRing {
    TColor Colour;
    TRect Bounds;
    bool operator==(const TRing&) const = default;
  };
  std::vector<TRing> Rings;
};

// A 4 x 2 rectangle: n = 4, a quarter per step, 63.5 of red per step; the
// centre lies one pixel right of and below the middle. Colours and corners
// round halves to the even neighbour (190.5 gives 190, 1.5 gives 2, 4.5
// gives 4).
TEST(ZadGradient, RadialRingsRoundHalvesToEven) {
  SetFunctionAvailable(u"SetDCBrushColor", false);
  LoadDCColorFunctions();
  TRingRecorder canvas(10, 10);
  canvas.GradientFill({0, 0, 4, 2}, clBlack, static_cast<TColor>(254), gdRadial, 50, 0, 0);
  const std::vector<TRingRecorder::TRing> expected{
      {254, {1, 1, 5, 3}}, {190, {2, 1, 4, 3}}, {127, {2, 2, 4, 2}}, {64, {2, 2, 4, 2}}, {0, {3, 2, 3, 2}}};
  EXPECT_EQ(canvas.Rings, expected);
  ResetFunctionAvailability();
  LoadDCColorFunctions();
}

// The change per step is taken first and each ring's colour is that change
// times its index, rounded: a 6 x 6 rectangle from 251 of red to none gives
// -41.83 per step, and ring 3 takes 251 + Round(3 x -41.83) = 126, not the
// 125 of rounding 3 x -251 / 6 = -125.5 to even.
TEST(ZadGradient, RadialRingsMultiplyTheChangePerStep) {
  SetFunctionAvailable(u"SetDCBrushColor", false);
  LoadDCColorFunctions();
  TRingRecorder canvas(10, 10);
  canvas.GradientFill({0, 0, 6, 6}, static_cast<TColor>(251), clBlack, gdRadial, 50, 0, 0);
  std::vector<TColor> colours;
  for (const TRingRecorder::TRing& ring : canvas.Rings) colours.push_back(ring.Colour);
  EXPECT_EQ(colours, (std::vector<TColor>{0, 42, 84, 126, 167, 209, 251}));
  ResetFunctionAvailability();
  LoadDCColorFunctions();
}

// The radial fill of a gradient that has a visible sub-gradient lays that
// overlay over its rectangle, as every other fill of the gradient does.
TEST(ZadGradient, RadialFillOfAGradientBlendsItsSubGradientOver) {
  TBitmapTestCanvas canvas(60, 60);
  TZadGradient gradient;
  gradient.SetDirection(gdRadial);
  gradient.SetStartColor(clRed);
  gradient.SetEndColor(clRed);
  TSubGradient* overlay = gradient.SubGradient();
  overlay->SetVisible(true);
  overlay->SetStartColor(clBlue);
  overlay->SetEndColor(clBlue);
  overlay->SetTransparency(50);
  gradient.DrawRadial(&canvas, {10, 10, 50, 50});
  const auto centre = static_cast<uint32_t>(canvas.At(30, 30));
  const uint32_t red = centre & 0xFF, blue = (centre >> 16) & 0xFF;
  EXPECT_TRUE(red > 100 && red < 160 && blue > 100 && blue < 160) << std::hex << centre;
  EXPECT_EQ(canvas.At(5, 5), clWhite);  // only over the rectangle
}

// Only what differs from the values that count as default is written; what
// is read back is what was written.
TEST(ZadGradient, FormStreamWritesChangesOnlyAndReadsThemBack) {
  TSettingsRecord<TZadGradient> fresh;
  fresh.Settings.PresetValues(gdLeftRight, clRed, clBlue);  // an owner's own defaults
  const std::string plain = StreamBytes(&fresh);
  for (const char* name : {"Angle", "Balance", "Direction", "EndColor", "MidColor", "RadialX", "RadialY", "StartColor",
                           "SubGradient", "Visible"})
    EXPECT_EQ(plain.find(name), std::string::npos) << name;

  TSettingsRecord<TZadGradient> record;
  TZadGradient& gradient = record.Settings;
  gradient.SetAngle(30);
  gradient.SetBalance(70);
  gradient.SetDirection(gdRadial);
  gradient.SetEndColor(clNavy);
  gradient.SetMidColor(clGreen);
  gradient.SetRadialX(-4);
  gradient.SetRadialY(6);
  gradient.SetStartColor(clMaroon);
  gradient.SetVisible(true);
  gradient.SubGradient()->SetTransparency(20);
  gradient.SubGradient()->SetStartColor(clTeal);
  TSettingsRecord<TZadGradient> read;
  ReadStreamBytes(StreamBytes(&record), &read);
  const TZadGradient& back = read.Settings;
  EXPECT_EQ(back.Angle(), 30);
  EXPECT_EQ(back.Balance(), 70);
  EXPECT_EQ(back.Direction(), gdRadial);
  EXPECT_EQ(back.EndColor(), clNavy);
  EXPECT_EQ(back.MidColor(), clGreen);
  EXPECT_EQ(back.RadialX(), -4);
  EXPECT_EQ(back.RadialY(), 6);
  EXPECT_EQ(back.StartColor(), clMaroon);
  EXPECT_TRUE(back.Visible());
  ASSERT_TRUE(back.HasSubGradient());
  EXPECT_EQ(read.Settings.SubGradient()->Transparency(), 20);
  EXPECT_EQ(read.Settings.SubGradient()->StartColor(), clTeal);
}

// The turned fill is drawn on a canvas of its own; a translucent overlay
// blends there as it does unturned, instead of covering the fill.
TEST(ZadGradient, ATurnedGradientBlendsItsSubGradient) {
  ASSERT_TRUE(GradientRotateHook());
  for (const int32_t angle : {0, 180}) {
    TBitmapTestCanvas canvas(60, 60);
    TZadGradient gradient;
    gradient.SetVisible(true);
    gradient.SetStartColor(clRed);
    gradient.SetEndColor(clRed);
    gradient.SetAngle(angle);
    TSubGradient* overlay = gradient.SubGradient();
    overlay->SetVisible(true);
    overlay->SetStartColor(clBlue);
    overlay->SetEndColor(clBlue);
    overlay->SetTransparency(50);
    gradient.Draw(&canvas, {10, 10, 50, 50}, 0);
    const auto centre = static_cast<uint32_t>(canvas.At(30, 30));
    const uint32_t red = centre & 0xFF, blue = (centre >> 16) & 0xFF;
    EXPECT_TRUE(red > 100 && red < 160 && blue > 100 && blue < 160) << angle << " " << std::hex << centre;
  }
}

}  // namespace

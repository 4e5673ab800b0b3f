// Translucent drawing on the chart canvas: the blend's rectangle, mixing
// back, translucent triangle surfaces and the sub-gradient overlay.
#include <gtest/gtest.h>

#include <stdexcept>

#include "chart/canvas/system_entry_points.h"
#include "chart/canvas/zad_blend.h"
#include "chart/settings/zad_gradient.h"
#include "chart/tests/canvas/test_canvas.h"
#include "platform/graphics/bitmap.h"

namespace {

TEST(ZadBlend, RectangleIsClampedToTheCanvas) {
  TBitmapTestCanvas canvas(30, 20);
  const struct {
    TRect given, expected;
    bool valid;
  } cases[] = {{{-10, -10, -5, -5}, {0, 0, 1, 1}, true},
               {{25, 15, 5, 5}, {5, 5, 25, 15}, true},
               {{10, 10, 50, 50}, {10, 10, 30, 20}, true},
               {{40, 5, 45, 8}, {40, 5, 30, 8}, false}};
  for (const auto& c : cases) {
    TZadBlend blend(&canvas, c.given);
    EXPECT_EQ(blend.Rect(), c.expected);
    EXPECT_EQ(blend.ValidSize(), c.valid);
    EXPECT_EQ(blend.Bitmap() != nullptr, c.valid);
  }
}

// Without a canvas a blend takes no rectangle, and mixing it back does nothing.
TEST(ZadBlend, ABlendWithoutCanvasDoesNothing) {
  TZadBlend blend(nullptr, {0, 0, 10, 10});
  EXPECT_FALSE(blend.ValidSize());
  EXPECT_EQ(blend.Bitmap(), nullptr);
  blend.DoBlend(50);
}

TEST(ZadBlend, EndBlendingMixesTheOldPixelsBack) {
  TBufferedTestCanvas canvas(30, 30);
  TZadBlend* blend = canvas.BeginBlending({0, 0, 10, 10}, 75 | 0x80);  // only the low 7 bits count
  canvas.Brush()->SetColor(clBlack);
  canvas.FillRect({0, 0, 20, 20});
  canvas.EndBlending(blend);
  // 75 % transparent black over white; outside the blend the black stays.
  EXPECT_NEAR(canvas.At(5, 5) & 0xFF, 191, 1);
  EXPECT_EQ(canvas.At(15, 15), clBlack);
}

// Black drawn over white, mixed back with opacity 255 - Round((100 - T) x 2.55)
// out of 255: the same grey through the system's blending and per pixel.
TEST(ZadBlend, OldPixelsComeBackByTheRoundedOpacity) {
  const struct {
    TZadTransparency transparency;
    uint32_t grey;
  } cases[] = {{30, 77}, {50, 128}, {75, 191}, {100, 255}, {0, 0}};
  for (const bool systemBlend : {true, false}) {
    SetFunctionAvailable(u"AlphaBlend", systemBlend);
    FreeAlphaBlend();
    for (const auto& c : cases) {
      TBufferedTestCanvas canvas(20, 20);
      TZadBlend* blend = canvas.BeginBlending({0, 0, 10, 10}, c.transparency);
      canvas.Brush()->SetColor(clBlack);
      canvas.FillRect({0, 0, 10, 10});
      canvas.EndBlending(blend);
      EXPECT_EQ(canvas.At(5, 5), static_cast<TColor>(c.grey * 0x010101)) << systemBlend << " " << c.transparency;
    }
  }
  ResetFunctionAvailability();
  FreeAlphaBlend();
}

TEST(ZadBlend, MetafilingLeavesTheDrawing) {
  TBitmapTestCanvas canvas(20, 20);
  TZadBlend blend(&canvas, {0, 0, 10, 10});
  canvas.Brush()->SetColor(clBlack);
  canvas.FillRect({0, 0, 10, 10});
  canvas.SetMetafiling(true);
  blend.DoBlend(100);
  EXPECT_EQ(canvas.At(5, 5), clBlack);
}

// Counts the blends it begins; fills triangles flat in their first colour.
class TCountingCanvas : public TBitmapTestCanvas {
 public:
  using TBitmapTestCanvas::TBitmapTestCanvas;
  void Triangle3D(const TTrianglePoints3D& Points, const TTriangleColors3D& Colors) override {
    TTrianglePoints p;
    TrianglePointsTo2D(Points, p);
    Brush()->SetColor(Colors[0]);
    Polygon(TPointArray(p.begin(), p.end()));
  }
  TZadBlend* BeginBlending(const TRect& R, TZadTransparency Transparency) override {
    ++Blends;
    return TBitmapTestCanvas::BeginBlending(R, Transparency);
  }
  int Blends = 0;
};

// Two triangles covering the square (10, 10)..(30, 30), black.
void SquareTriangles(int32_t index, TTrianglePoints3D& p, TTriangleColors3D& colours, TTriangleIndexes&) {
  if (index == 1)
    p = {TPoint3D{10, 10, 0}, TPoint3D{30, 10, 0}, TPoint3D{10, 30, 0}};
  else
    p = {TPoint3D{30, 10, 0}, TPoint3D{30, 30, 0}, TPoint3D{10, 30, 0}};
  colours = {clBlack, clBlack, clBlack};
}

TEST(TriSurface, TranslucentSurfaceBlendsEveryTriangleWithOneBlend) {
  TCountingCanvas canvas(40, 40);
  canvas.Pen()->SetStyle(psClear);
  canvas.TriSurface(2, 50, SquareTriangles);
  EXPECT_EQ(canvas.Blends, 1);
  for (TPoint p : {TPoint{14, 14}, TPoint{26, 26}}) EXPECT_NEAR(canvas.At(p.x, p.y) & 0xFF, 127, 2);
  EXPECT_EQ(canvas.At(35, 35), clWhite);
}

TEST(TriSurface, OpaqueSurfaceNeedsNoBlendAndAFailingCallbackFreesIt) {
  TCountingCanvas canvas(40, 40);
  canvas.TriSurface(2, 0, SquareTriangles);
  EXPECT_EQ(canvas.Blends, 0);
  EXPECT_EQ(canvas.At(14, 14), clBlack);
  auto failing = [](int32_t, TTrianglePoints3D&, TTriangleColors3D&, TTriangleIndexes&) {
    throw std::runtime_error("no points");
  };
  EXPECT_THROW(canvas.TriSurface(3, 40, failing), std::runtime_error);  // the sanitizer reports a leaked blend
}

TEST(SubGradient, OverlayIsBlendedOverTheFill) {
  TBitmapTestCanvas canvas(40, 40);
  TZadGradient gradient;
  gradient.SetStartColor(clWhite);
  gradient.SetEndColor(clWhite);
  gradient.SetVisible(true);
  gradient.SubGradient()->SetStartColor(clBlack);
  gradient.SubGradient()->SetEndColor(clBlack);
  gradient.SubGradient()->SetTransparency(50);
  canvas.Pen()->SetStyle(psClear);
  gradient.Draw(&canvas, TRect{0, 0, 40, 40});
  EXPECT_EQ(canvas.At(20, 20), clWhite);  // an invisible overlay is not drawn
  gradient.SubGradient()->SetVisible(true);
  gradient.Draw(&canvas, TRect{0, 0, 40, 40});
  EXPECT_NEAR(canvas.At(20, 20) & 0xFF, 127, 2);
}

}  // namespace

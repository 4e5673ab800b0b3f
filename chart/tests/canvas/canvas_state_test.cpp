/*
 * Checks the state a canvas keeps between drawings: the pen, brush and font it hands out, what a
 * reset restores and releases, and how settings are copied or passed to the device context. The
 * tests build small bitmap canvases, change settings through the setters, and read them back
 * through the getters, the device context or counts of live GDI objects. The last test uses a
 * canvas that records polygons and rounded rectangles instead of painting them, so that projected
 * corners can be compared as exact numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/canvas/view3d_options.h"
#include "chart/tests/canvas/test_canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/system/live_resources.h"

namespace {

TEST(CanvasState, ReferenceCanvasSharesItsPenBrushAndFont) {
  TBitmapTestCanvas canvas(4, 4);
  TCanvas* reference = canvas.ReferenceCanvas();
  EXPECT_EQ(canvas.Pen(), reference->Pen());
  EXPECT_EQ(canvas.Brush(), reference->Brush());
  EXPECT_EQ(canvas.Font(), reference->Font());
  // The canvas owns no spare pen, brush or font to fall back on: without a reference canvas the
  // getters give null, so callers need one before they set up a drawing.
  canvas.SetReferenceCanvas(nullptr);
  EXPECT_EQ(canvas.Pen(), nullptr);
  EXPECT_EQ(canvas.Brush(), nullptr);
  EXPECT_EQ(canvas.Font(), nullptr);
  canvas.SetReferenceCanvas(reference);
}

TEST(CanvasState, ResetStatePutsTheDrawingSettingsBack) {
  TBitmapTestCanvas canvas(4, 4);
  canvas.Pen()->SetColor(clRed);
  canvas.Pen()->SetWidth(4);
  canvas.Pen()->SetStyle(psDot);
  canvas.Brush()->SetColor(clBlue);
  canvas.Brush()->SetStyle(bsCross);
  canvas.Font()->SetColor(clYellow);
  canvas.Font()->SetStyle(TFontStyles{fsBold});
  canvas.Font()->SetCharset(SHIFTJIS_CHARSET);
  canvas.SetBackColor(clGreen);
  canvas.SetBackMode(cbmOpaque);
  canvas.SetTextAlign(6);
  canvas.ResetState();
  EXPECT_EQ(canvas.Pen()->Color(), clBlack);
  EXPECT_EQ(canvas.Pen()->Width(), 1);
  EXPECT_EQ(canvas.Pen()->Style(), psSolid);
  EXPECT_EQ(canvas.Brush()->Color(), clWhite);
  EXPECT_EQ(canvas.Brush()->Style(), bsSolid);
  EXPECT_EQ(canvas.Font()->Color(), clBlack);
  EXPECT_TRUE(canvas.Font()->Style() == TFontStyles{});
  EXPECT_EQ(canvas.Font()->Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(canvas.BackColor(), clWhite);
  EXPECT_EQ(canvas.BackMode(), cbmTransparent);
  EXPECT_EQ(canvas.TextAlign(), 0);
}

// A finished drawing holds none of the pens, brushes and fonts it made, also
// when its last shape and text had the default settings, so what a chart keeps
// between drawings does not depend on what it showed.
TEST(CanvasState, ResetStateLetsGoOfThePenBrushAndFontTheDrawingMade) {
  TBitmapTestCanvas canvas(8, 8);
  // The baseline is taken after a reset, so that anything already selected on the new canvas is
  // not counted.
  canvas.ResetState();
  const auto live = [] {
    return std::vector<size_t>{LiveGdiObjects(GdiKind::Pen), LiveGdiObjects(GdiKind::Brush),
                               LiveGdiObjects(GdiKind::Font)};
  };
  const std::vector<size_t> before = live();
  canvas.Rectangle(1, 1, 6, 6);
  canvas.TextOut(0, 0, u"x");
  // The rectangle makes one pen and one brush, the text one font. If the counts did not rise here,
  // their return to the baseline below would prove nothing, hence the ASSERT.
  ASSERT_EQ(live(), (std::vector<size_t>{before[0] + 1, before[1] + 1, before[2] + 1}));
  canvas.ResetState();
  EXPECT_EQ(live(), before);
  EXPECT_EQ(canvas.Pen()->Color(), clBlack);
  EXPECT_EQ(canvas.Brush()->Color(), clWhite);
}

TEST(CanvasState, VisiblePenColorCopiesAPlainPenWithTheColour) {
  TBitmapTestCanvas canvas(4, 4);
  TPen pen;
  pen.SetWidth(3);
  pen.SetStyle(psDash);
  pen.SetColor(clRed);
  // The colour passed in wins over the pen's own: width 3 and the dash style are copied, but the
  // result is blue, not red.
  canvas.AssignVisiblePenColor(&pen, clBlue);
  EXPECT_EQ(canvas.Pen()->Width(), 3);
  EXPECT_EQ(canvas.Pen()->Style(), psDash);
  EXPECT_EQ(canvas.Pen()->Color(), clBlue);
  canvas.AssignVisiblePen(&pen);
  EXPECT_EQ(canvas.Pen()->Color(), clRed);
  // Monochrome overrides even the colour passed in, so the blue asked for below becomes black.
  canvas.SetMonochrome(true);
  canvas.AssignVisiblePenColor(&pen, clBlue);
  EXPECT_EQ(canvas.Pen()->Color(), clBlack);
}

TEST(CanvasState, CharSpacingReachesTheDeviceContext) {
  TBitmapTestCanvas canvas(4, 4);
  canvas.SetCharSpacing(3);
  EXPECT_EQ(GetTextCharacterExtra(canvas.Handle()), 3);
  canvas.SetCharSpacing(0);
  EXPECT_EQ(GetTextCharacterExtra(canvas.Handle()), 0);
}

TEST(CanvasState, TextMeasuresGrowWithTheText) {
  TBitmapTestCanvas canvas(4, 4);
  canvas.Font()->SetSize(12);
  const int32_t one = canvas.TextWidth(u"W");
  EXPECT_GT(one, 0);
  // Three letters should measure about three times one; asking only for more than twice leaves
  // room for rounding in the font's metrics.
  EXPECT_GT(canvas.TextWidth(u"WWW"), 2 * one);
  EXPECT_EQ(canvas.FontHeight(), canvas.TextHeight(u"W"));
  EXPECT_GT(canvas.FontHeight(), 0);
  EXPECT_EQ(canvas.WideTextWidth(u"WWW"), canvas.TextWidth(u"WWW"));
  EXPECT_EQ(canvas.WideTextHeight(u"W"), canvas.TextHeight(u"W"));
}

TEST(CanvasState, AssignCopiesMonochromeAndViewOptions) {
  TView3DOptions options(nullptr);
  TBitmapTestCanvas source(4, 4), target(4, 4);
  source.SetMonochrome(true);
  source.SetView3DOptions(&options);
  target.Assign(&source);
  EXPECT_TRUE(target.Monochrome());
  // The target points to the same options object rather than to a copy, so the options must
  // outlive both canvases. They are declared first for that.
  EXPECT_EQ(target.View3DOptions(), &options);
}

// Stores the shapes that reach the flat drawing methods, after the base class has turned depth
// into screen positions. The using declaration is needed because overriding one RoundRect hides
// the base overloads, among them the one taking a rectangle and depths.
class PolygonRecorder : public TBitmapTestCanvas {
 public:
  PolygonRecorder() : TBitmapTestCanvas(4, 4) {}
  void Polygon(const TPointArray& Points) override { polygons.push_back(Points); }
  void RoundRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3) override {
    roundRects.push_back({X1, Y1, X2, Y2, X3, Y3});
  }
  using TBitmapTestCanvas::RoundRect;
  std::vector<TPointArray> polygons;
  std::vector<std::vector<int32_t>> roundRects;
};

TEST(CanvasShapes, DiamondAndRoundRectAtDepth) {
  TView3DOptions options(nullptr);
  PolygonRecorder canvas;
  const TRect chart{0, 0, 200, 100};
  canvas.InitWindow(nullptr, &options, clWhite, true, chart);
  canvas.Projection(20, chart, chart);
  // Middle depth (4 + 7) div 2 = 5: five right and five up.
  canvas.Diamond(10, 20, 30, 60, 4, 7);
  ASSERT_EQ(canvas.polygons.size(), 1u);
  EXPECT_EQ(canvas.polygons[0], (TPointArray{{25, 15}, {35, 35}, {25, 55}, {15, 35}}));
  // Here 4 and 6 are the corner sizes, and 10 is the depth that moves the shape: x goes from 10
  // and 30 to 20 and 40, y from 20 and 60 to 10 and 50. The far depth 99 has no effect.
  canvas.RoundRect(TRect{10, 20, 30, 60}, 4, 6, 10, 99);
  EXPECT_EQ(canvas.roundRects, (std::vector<std::vector<int32_t>>{{20, 10, 40, 50, 4, 6}}));
}

}  // namespace

// The GDI canvas's off-screen bitmap: kept between repaints, resized in place,
// shown in one copy, redrawn without painting while it is clean.
#include <gtest/gtest.h>

#include <memory>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/canvas/view3d_options.h"
#include "chart/canvas/zad_canvas3d.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/windowing/system_functions.h"

namespace {

// A control's canvas: a white bitmap of the window's size.
struct Window {
  TBitmap bitmap{60, 40};
  TCanvas* Canvas() { return bitmap.Canvas(); }
};

// One repaint of a red square at the bitmap's origin, shown at UserRect.
void Repaint(TZadCanvas3D& canvas, Window& window, const TRect& userRect) {
  // A buffered canvas draws at the bitmap's origin whatever the place in the window: a user
  // rectangle of (10, 10) to (40, 30) gives (0, 0) to (30, 20). Callers must draw in the returned
  // rectangle, not in the one they passed.
  const TRect drawn = canvas.InitWindow(window.Canvas(), nullptr, clWhite, false, userRect);
  EXPECT_EQ(drawn, (TRect{0, 0, userRect.Width(), userRect.Height()}));
  canvas.Brush()->SetColor(clWhite);
  canvas.FillRect(drawn);
  canvas.Brush()->SetColor(clRed);
  canvas.Pen()->SetStyle(psClear);
  canvas.Rectangle(0, 0, 5, 5);
  // This copies the bitmap to the window and marks the image as finished, which ReDrawBitmap
  // depends on.
  canvas.ShowImage(window.Canvas(), window.Canvas(), userRect);
}

TEST(GdiCanvasImage, ANewCanvasBuffersZoomsTextAndHasNoFinishedImage) {
  TZadCanvas3D canvas;
  EXPECT_TRUE(canvas.UseBuffer());
  EXPECT_TRUE(canvas.Dirty());
  EXPECT_TRUE(canvas.IZoomText);
  EXPECT_EQ(canvas.FontZoom, 100);
  EXPECT_FALSE(canvas.Monochrome());
  EXPECT_FALSE(canvas.Is3D());
  EXPECT_EQ(canvas.ZoomFactor(), 1);
  EXPECT_EQ(canvas.Bitmap(), nullptr);
  EXPECT_EQ(canvas.View3DOptions(), nullptr);
  EXPECT_FALSE(canvas.IKeepBitmap);
  EXPECT_EQ(canvas.CharacterAngle, 0);
  EXPECT_FALSE(canvas.Pie3DUsingArcs);
  EXPECT_EQ(canvas.Tag, nullptr);
  EXPECT_FALSE(canvas.ReDrawBitmap());
  TBitmap* copy = nullptr;
  // Nothing has been drawn yet, so the call must return false even with a null target.
  EXPECT_FALSE(canvas.RenderToBitmap(copy, {0, 0, 0, 0}));
  // Without a 3D view the depth of 99 is ignored and the point keeps its x and y.
  EXPECT_EQ(canvas.Calculate3DPosition(5, 7, 99), (TPoint{5, 7}));
}

TEST(GdiCanvasImage, AnEmptyChartRectangleDrawsNothingAndShowsNothing) {
  // The three rectangles have no size at all, no width only, and corners in reverse order, which
  // makes width and height negative.
  for (const TRect userRect : {TRect{10, 10, 10, 10}, TRect{10, 10, 10, 30}, TRect{20, 20, 10, 10}}) {
    TZadCanvas3D canvas;
    Window window;
    const TRect drawn = canvas.InitWindow(window.Canvas(), nullptr, clWhite, false, userRect);
    // Drawing goes on as in a normal repaint, since callers do not check for an empty rectangle;
    // none of it may fail or reach the window.
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect(drawn);
    canvas.TextOut(0, 0, u"x");
    canvas.ShowImage(window.Canvas(), window.Canvas(), userRect);
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t x = 0; x < 60; ++x) ASSERT_EQ(window.Canvas()->Pixels(x, y), clWhite) << x << "," << y;
  }
}

TEST(GdiCanvasImage, OneBitmapServesRepaintsAndIsResizedInPlace) {
  TZadCanvas3D canvas;
  Window window;
  EXPECT_EQ(canvas.Bitmap(), nullptr);
  Repaint(canvas, window, {10, 10, 40, 30});
  // The tests below compare this pointer, so a bitmap that was freed and made anew would be
  // noticed even at the right size.
  TBitmap* first = canvas.Bitmap();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 30);
  EXPECT_EQ(first->Height(), 20);
  Repaint(canvas, window, {10, 10, 40, 30});
  EXPECT_EQ(canvas.Bitmap(), first);
  Repaint(canvas, window, {0, 0, 50, 35});
  EXPECT_EQ(canvas.Bitmap(), first);
  EXPECT_EQ(first->Width(), 50);
  EXPECT_EQ(first->Height(), 35);
}

// The kept bitmap's device context does not carry the background of the
// repaint before (which ends transparent) into the next one.
TEST(GdiCanvasImage, EveryRepaintStartsWithTheBackgroundOfANewDeviceContext) {
  TZadCanvas3D canvas;
  Window window;
  Repaint(canvas, window, {0, 0, 30, 20});
  canvas.ResetState();
  // Leaves a colour and a mode that both differ from those of a new device context, so that
  // neither check below can pass by chance.
  canvas.SetBackColor(clRed);
  ASSERT_EQ(canvas.BackMode(), cbmTransparent);
  canvas.InitWindow(window.Canvas(), nullptr, clWhite, false, {0, 0, 30, 20});
  EXPECT_EQ(canvas.BackMode(), cbmOpaque);
  EXPECT_EQ(canvas.BackColor(), clWhite);
}

TEST(GdiCanvasImage, ShowImageCopiesTheBitmapToTheUserRectangle) {
  TZadCanvas3D canvas;
  Window window;
  Repaint(canvas, window, {10, 10, 40, 30});
  // Window pixel (12, 12) is bitmap pixel (2, 2), inside the red square. (2, 2) lies outside the
  // user rectangle, and (16, 16) is bitmap pixel (6, 6), just past the square.
  EXPECT_EQ(window.Canvas()->Pixels(12, 12), clRed);
  EXPECT_EQ(window.Canvas()->Pixels(2, 2), clWhite);
  EXPECT_EQ(window.Canvas()->Pixels(16, 16), clWhite);
  EXPECT_FALSE(canvas.Dirty());
  // Measuring between repaints works on the control's canvas.
  EXPECT_EQ(canvas.ReferenceCanvas(), window.Canvas());
}

// A repaint that failed part way (an event handler raised) left narrowings
// on the kept bitmap and the clip history; the next repaint draws on the
// whole bitmap, and the history is as before the failed one.
TEST(GdiCanvasImage, ARepaintAfterAFailedOneDrawsOnTheWholeBitmap) {
  FreeClipRegions();
  TZadCanvas3D canvas;
  Window window;
  const TRect all{0, 0, 40, 40};
  canvas.InitWindow(window.Canvas(), nullptr, clWhite, false, all);
  canvas.ClipRectangle({0, 0, 5, 5});
  canvas.ClipRectangle({0, 0, 3, 3});  // the failed repaint ends here
  // Starting a repaint has to drop both the clip on the bitmap and the entries it left in the
  // history.
  canvas.InitWindow(window.Canvas(), nullptr, clWhite, false, all);
  EXPECT_EQ(ClipRegionCount(), 0u);
  // A matched pair of calls: had an old entry survived, the unclip would bring back the small clip
  // of the failed repaint and the blue fill would miss most of the bitmap.
  canvas.ClipRectangle({0, 0, 30, 30});
  canvas.UnClipRectangle();
  canvas.Brush()->SetColor(clBlue);
  canvas.FillRect(all);
  canvas.ShowImage(window.Canvas(), window.Canvas(), all);
  EXPECT_EQ(window.Canvas()->Pixels(20, 20), clBlue);
  // This pixel lies outside the 30 by 30 clip, so it is blue only if the unclip opened the whole
  // bitmap again.
  EXPECT_EQ(window.Canvas()->Pixels(35, 35), clBlue);
  EXPECT_EQ(ClipRegionCount(), 0u);
  FreeClipRegions();
}

TEST(GdiCanvasImage, ReDrawBitmapCopiesOnlyAFinishedImage) {
  TZadCanvas3D canvas;
  Window window;
  canvas.SetReferenceCanvas(window.Canvas());
  EXPECT_FALSE(canvas.ReDrawBitmap());
  EXPECT_EQ(window.Canvas()->Pixels(1, 1), clWhite);
  // The image is shown away from the corner, so that pixel (1, 1) stays white until ReDrawBitmap
  // copies to the origin.
  Repaint(canvas, window, {20, 20, 50, 40});
  EXPECT_EQ(window.Canvas()->Pixels(1, 1), clWhite);
  EXPECT_TRUE(canvas.ReDrawBitmap());
  EXPECT_EQ(window.Canvas()->Pixels(1, 1), clRed);  // copied at (0, 0)
  // The bitmap still holds the picture, but a dirty image must not be shown again, so the call
  // refuses and the caller has to repaint.
  canvas.Invalidate();
  EXPECT_FALSE(canvas.ReDrawBitmap());
}

TEST(GdiCanvasImage, RenderToBitmapOnlyForTheWholeBitmap) {
  TZadCanvas3D canvas;
  Window window;
  Repaint(canvas, window, {0, 0, 30, 20});
  auto target = std::make_unique<TBitmap>();
  TBitmap* out = target.get();
  // One pixel narrower than the bitmap is enough for a refusal, and the target then stays empty.
  EXPECT_FALSE(canvas.RenderToBitmap(out, {0, 0, 29, 20}));
  EXPECT_TRUE(out->Empty());
  EXPECT_TRUE(canvas.RenderToBitmap(out, {0, 0, 30, 20}));
  EXPECT_EQ(out->Width(), 30);
  EXPECT_EQ(out->Canvas()->Pixels(2, 2), clRed);
}

TEST(GdiCanvasImage, UnbufferedDrawsStraightIntoTheDestination) {
  TZadCanvas3D canvas;
  Window window;
  // The buffer has to be off before InitWindow, which chooses where to draw. The rectangle then
  // comes back unmoved, as drawing uses the window's own coordinates.
  canvas.SetUseBuffer(false);
  const TRect drawn = canvas.InitWindow(window.Canvas(), nullptr, clWhite, false, {10, 10, 40, 30});
  EXPECT_EQ(drawn, (TRect{10, 10, 40, 30}));
  EXPECT_EQ(canvas.ReferenceCanvas(), window.Canvas());
  EXPECT_EQ(canvas.Bitmap(), nullptr);
}

TEST(GdiCanvasImage, SwitchingTheBufferOffFreesTheBitmapUnlessThePanelKeepsIt) {
  Window window;
  for (bool keep : {false, true}) {
    TZadCanvas3D canvas;
    Repaint(canvas, window, {0, 0, 30, 20});
    ASSERT_FALSE(canvas.Dirty());
    canvas.IKeepBitmap = keep;
    canvas.SetUseBuffer(false);
    EXPECT_FALSE(canvas.UseBuffer());
    EXPECT_EQ(canvas.Bitmap() != nullptr, keep);
    // A freed bitmap leaves no image to show, so the canvas turns dirty; a kept one is still valid
    // and stays clean.
    EXPECT_EQ(canvas.Dirty(), !keep);
  }
}

TEST(GdiCanvasImage, MonochromeChangeDirtiesTheImageAndRepaintsThroughTheOptions) {
  TZadCanvas3D canvas;
  Window window;
  TView3DOptions options(nullptr);
  canvas.InitWindow(window.Canvas(), &options, clWhite, false, {0, 0, 10, 10});
  // Showing the image makes the canvas clean, which the next two steps need as their starting
  // point.
  canvas.ShowImage(window.Canvas(), window.Canvas(), {0, 0, 10, 10});
  // Setting the value it already has changes nothing and must not cause a repaint.
  canvas.SetMonochrome(false);
  EXPECT_FALSE(canvas.Dirty());
  canvas.SetMonochrome(true);
  EXPECT_TRUE(canvas.Dirty());
}

TEST(GdiCanvasImage, InitWindowTakesTheFontZoomOfTheOptions) {
  TZadCanvas3D canvas;
  Window window;
  TView3DOptions options(nullptr);
  // Both values differ from those of a new canvas, 100 and zooming on, so they can only have come
  // from the options.
  options.SetFontZoom(150);
  options.SetZoomText(ztNo);
  canvas.InitWindow(window.Canvas(), &options, clWhite, false, {0, 0, 10, 10});
  EXPECT_EQ(canvas.FontZoom, 150);
  EXPECT_FALSE(canvas.IZoomText);
}

TEST(GdiCanvasState, DeviceContextStateGoesToTheReferenceCanvas) {
  TZadCanvas3D canvas;
  Window window;
  canvas.SetUseBuffer(false);
  canvas.InitWindow(window.Canvas(), nullptr, clWhite, false, {0, 0, 60, 40});
  canvas.SetBackColor(clBtnFace);
  // The button face colour is a system colour index, while the device context holds real RGB
  // values, so the getter returns the resolved colour.
  EXPECT_EQ(canvas.BackColor(), ColorToRGB(clBtnFace));
  canvas.SetBackMode(cbmOpaque);
  // Read from the window's own context, to show that the canvas keeps no separate copy of the
  // mode.
  EXPECT_EQ(GetBkMode(window.Canvas()->Handle()), OPAQUE);
  canvas.SetTextAlign(TA_RIGHT);
  EXPECT_EQ(canvas.TextAlign(), static_cast<int32_t>(TA_RIGHT));
  canvas.SetPixel(3, 4, clBlue);
  EXPECT_EQ(canvas.GetPixel(3, 4), clBlue);
  EXPECT_FALSE(canvas.SupportsFullRotation());
  EXPECT_TRUE(canvas.SupportsXORMode());
  EXPECT_FALSE(canvas.Supports3DText());
  EXPECT_FALSE(canvas.IsNoBMPGrid());

  canvas.Pen()->SetColor(clGreen);
  canvas.MoveTo(0, 10);
  canvas.SetQuickLines(true);
  canvas.QuickLineTo(20, 10);
  canvas.SetQuickLines(false);
  // The line runs from (0, 10) to (20, 10), so this pixel is in its middle.
  EXPECT_EQ(canvas.GetPixel(10, 10), clGreen);

  canvas.Pen()->SetWidth(3);
  canvas.SetPixel3D(30, 30, 0, clBlue);  // a dot in the pen's width and colour
  // With a pen wider than one pixel the blue passed in is not used. The dot is three pixels wide
  // around x = 30, so its neighbour at 31 is green as well.
  EXPECT_EQ(canvas.GetPixel(30, 30), clGreen);
  EXPECT_EQ(canvas.GetPixel3D(31, 30, 0), clGreen);
  canvas.Pen()->SetWidth(1);
  // With a pen of width 1 a single pixel is set in the colour given, and the neighbour at 41 stays
  // white.
  canvas.SetPixel3D(40, 30, 0, clBlue);
  EXPECT_EQ(canvas.GetPixel(40, 30), clBlue);
  EXPECT_EQ(canvas.GetPixel(41, 30), clWhite);
}

TEST(GdiCanvasState, DCBrushIsUsedOnlyWhenTheSystemOffersIt) {
  TZadCanvas3D canvas;
  Window window;
  canvas.SetReferenceCanvas(window.Canvas());
  EXPECT_TRUE(canvas.UseDCBrush());
  EXPECT_EQ(GetCurrentObject(canvas.Handle(), GdiKind::Brush), GetStockObject(DC_BRUSH));
  SetFunctionAvailable(u"SetDCBrushColor", false);
    // The canvas goes by what the last load found, so a change in availability counts only after
    // loading again.
    LoadDCColorFunctions();
  EXPECT_FALSE(canvas.UseDCBrush());
  // Availability is restored before the functions are reloaded; the other way round, later tests
  // would go on without the DC brush.
  ResetFunctionAvailability();
  LoadDCColorFunctions();
}

}  // namespace

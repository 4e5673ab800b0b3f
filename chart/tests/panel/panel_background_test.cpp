/*
 * Tests the layers a panel paints behind its content: colour, gradient, back picture, border,
 * shadow and rounded corners, and the zoom rectangle on top. Most tests configure a 250 x 200
 * panel, draw it into a bitmap filled beforehand with a known colour, and read single pixels to
 * see which layer won. The test panel switches off bevel and shadow, so a test that needs one
 * turns it on itself. A few tests look at the settings alone, such as the creation of the picture,
 * the palette and the undo event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "chart/canvas/zad_canvas3d.h"
#include "chart/panel/custom_zad_panel_extended.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/panel/test_panel.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/windowing/window.h"

namespace {

constexpr TColor kMarker = clRed;
constexpr TColor kPictureColor = clLime;

// A panel whose content is its frame and, when asked, the zoom rectangle.
class TFramePanel : public TCustomZadPanelExtended {
 public:
  explicit TFramePanel(TComponent* AOwner) : TCustomZadPanelExtended(AOwner) {
    // A known colour without bevel or shadow makes each pixel predictable, right up to the edge.
    SetColor(kPanelColor);
    SetBevelOuter(bvNone);
    Shadow()->SetVisible(false);
  }
  // The order matters: the frame paints the background, the picture at a depth goes over it, and
  // the zoom rectangle comes last because it combines with the pixels already there.
  void DrawChartContent(const TRect& Rect) override {
    DrawPanelFrame(Rect);
    if (WallDepth >= 0) DrawBackImage(Rect, WallDepth);
    for (int i = 0; i < ZoomDraws; ++i) DrawZoomRectangle();
  }
  int ZoomDraws = 0;
  // Draws the back picture again at this depth, as the chart's back wall does.
  int32_t WallDepth = -1;
};

// A 100 x 80 picture in lime with a red top-left pixel.
void LoadMarkedPicture(TPicture* picture, int32_t width = 100, int32_t height = 80) {
  TBitmap bitmap(width, height);
  bitmap.Canvas()->Brush()->SetColor(kPictureColor);
  bitmap.Canvas()->FillRect({0, 0, width, height});
  // Set after the fill, which would otherwise cover it. Finding this pixel in a drawing tells
  // where the top-left corner of a copy landed.
  bitmap.Canvas()->SetPixels(0, 0, kMarker);
  picture->SetGraphic(&bitmap);
}

std::unique_ptr<TBitmap> DrawPanel(TCustomZadPanel* panel, TColor fill = clWhite) {
  auto bitmap = std::make_unique<TBitmap>(panel->Width(), panel->Height());
  bitmap->Canvas()->Brush()->SetColor(fill);
  // The fill is what an untouched pixel keeps, so a test can pass a colour the panel does not use
  // and tell painted pixels from unpainted ones.
  bitmap->Canvas()->FillRect({0, 0, panel->Width(), panel->Height()});
  panel->Draw(bitmap->Canvas(), {0, 0, panel->Width(), panel->Height()});
  return bitmap;
}

class PanelBackgroundTest : public testing::Test {
 protected:
  void SetUp() override { Panel.SetBounds(0, 0, 250, 200); }
  // Declared before the panel, so the driver exists before the panel is made and until after it is
  // destroyed.
  TTestDriver Driver;
  TFramePanel Panel{nullptr};
};

}  // namespace

TEST_F(PanelBackgroundTest, ATiledPictureRepeatsEveryWidthAndHeightAndIsCutAtTheEdge) {
  LoadMarkedPicture(Panel.BackImage());
  Panel.SetBackImageMode(pbmTile);
  auto image = DrawPanel(&Panel);
  int markers = 0;
  // The whole image is scanned, so a marker in a wrong place is found as well as a missing one.
  // With 250 x 200 pixels and copies of 100 x 80, the last column is cut to 50 pixels and the last
  // row to 40.
  for (int32_t y = 0; y < 200; ++y)
    for (int32_t x = 0; x < 250; ++x)
      if (image->Canvas()->Pixels(x, y) == kMarker) {
        ++markers;
        EXPECT_TRUE(x % 100 == 0 && y % 80 == 0) << x << "," << y;
      }
  EXPECT_EQ(markers, 9) << "copies at x 0, 100, 200 and y 0, 80, 160";
  EXPECT_EQ(image->Canvas()->Pixels(249, 199), kPictureColor) << "the last copy is cut by the edge";
}

TEST_F(PanelBackgroundTest, StretchCentreAndCustomModesPlaceThePicture) {
  LoadMarkedPicture(Panel.BackImage());
  // No mode has been set, so this drawing uses the default, which stretches. The picture grows 2.5
  // times each way, which is why the single marker pixel also covers (1, 1).
  auto stretched = DrawPanel(&Panel);
  EXPECT_EQ(stretched->Canvas()->Pixels(0, 0), kMarker);
  EXPECT_EQ(stretched->Canvas()->Pixels(1, 1), kMarker) << "the marker pixel grows with the stretch";
  EXPECT_EQ(stretched->Canvas()->Pixels(249, 199), kPictureColor);

  Panel.SetBackImageMode(pbmCenter);
  auto centred = DrawPanel(&Panel);
  EXPECT_EQ(centred->Canvas()->Pixels(75, 60), kMarker) << "(250 - 100) / 2 and (200 - 80) / 2";
  // The centred picture covers x 75 to 174 and y 60 to 139, so this is its last pixel and the next
  // check is the first one outside.
  EXPECT_EQ(centred->Canvas()->Pixels(174, 139), kPictureColor);
  EXPECT_EQ(centred->Canvas()->Pixels(175, 140), kPanelColor) << "the panel colour fills around the picture";
  EXPECT_EQ(centred->Canvas()->Pixels(10, 10), kPanelColor);

  Panel.SetBackImageMode(pbmCustom);
  // In custom mode the picture's own Left and Top count: starting at 10 and 20, its last pixel is
  // at 109 and 99.
  Panel.BackImage()->SetLeft(10);
  Panel.BackImage()->SetTop(20);
  auto placed = DrawPanel(&Panel);
  EXPECT_EQ(placed->Canvas()->Pixels(10, 20), kMarker);
  EXPECT_EQ(placed->Canvas()->Pixels(109, 99), kPictureColor);
  EXPECT_EQ(placed->Canvas()->Pixels(110, 100), kPanelColor);
}

TEST_F(PanelBackgroundTest, APictureDrawnInsideTheBackWallIsLeftOutOfTheFrame) {
  Panel.BackImage()->SetInside(true);
  EXPECT_FALSE(Panel.BackImageInside()) << "no picture is loaded yet";
  LoadMarkedPicture(Panel.BackImage());
  EXPECT_TRUE(Panel.BackImageInside());
  auto image = DrawPanel(&Panel);
  EXPECT_EQ(image->Canvas()->Pixels(0, 0), kPanelColor);
  EXPECT_EQ(image->Canvas()->Pixels(50, 50), kPanelColor);
}

TEST_F(PanelBackgroundTest, APictureAtADepthIsProjectedThereAndClipped) {
  Panel.SetView3D(false);
  LoadMarkedPicture(Panel.BackImage());
  Panel.BackImage()->SetInside(true);
  Panel.WallDepth = 10;
  auto stretched = DrawPanel(&Panel);
  // Worked out after the drawing, when the canvas has the projection of that pass. The expected
  // positions are taken from it instead of being fixed numbers.
  const TRect wall = Panel.Canvas()->CalcRect3D({0, 0, 250, 200}, 10);
  // In 2-D the projected rectangle's top moves down by one pixel.
  EXPECT_EQ(stretched->Canvas()->Pixels(wall.Left, wall.Top + 1), kMarker);
  // The row above the picture can be read only if it lies inside the bitmap.
  if (wall.Top >= 0) {
    EXPECT_EQ(stretched->Canvas()->Pixels(wall.Left, wall.Top), kPanelColor);
  }

  Panel.BackImage()->SetMode(pbmTile);
  auto tiled = DrawPanel(&Panel);
  // The copies start at the projected corner; the 2-D cube clip leaves out
  // the first column of the rectangle.
  EXPECT_EQ(tiled->Canvas()->Pixels(wall.Left + 100, wall.Top + 1), kMarker);
  // One more picture width and height from the copy checked above: 100 + 100 across, and 1 + 80
  // down.
  EXPECT_EQ(tiled->Canvas()->Pixels(wall.Left + 200, wall.Top + 81), kMarker);
  EXPECT_EQ(tiled->Canvas()->Pixels(wall.Left, wall.Top + 1), kPanelColor);
  EXPECT_EQ(tiled->Canvas()->Pixels(wall.Left + 1, wall.Top + 2), kPictureColor);
}

TEST_F(PanelBackgroundTest, ATransparentBackPictureLetsTheBackgroundShowThrough) {
  LoadMarkedPicture(Panel.BackImage());
  Panel.SetBackImageMode(pbmCenter);
  Panel.SetBackImageTransp(true);
  auto image = DrawPanel(&Panel);
  EXPECT_EQ(image->Canvas()->Pixels(75, 60), kMarker);
  EXPECT_EQ(image->Canvas()->Pixels(120, 100), kPanelColor) << "the lime of the bottom-left pixel is transparent";
}

TEST_F(PanelBackgroundTest, NothingIsFilledWhenPrintingWithoutPanelDrawing) {
  // Without the buffer the panel draws straight onto the bitmap, so yellow that is still there
  // means nothing was painted over it.
  Panel.SetBufferedDisplay(false);
  Panel.SetPrinting(true);
  // This switch is global. It is put back right after the drawing and before any check, so that
  // other drawings are not affected.
  DrawPanelWhenPrinting = false;
  auto image = DrawPanel(&Panel, clYellow);
  DrawPanelWhenPrinting = true;
  EXPECT_EQ(image->Canvas()->Pixels(125, 100), clYellow);
  // The same printing panel with the global switch on again does fill its background, so the
  // switch alone made the difference.
  auto printed = DrawPanel(&Panel, clYellow);
  Panel.SetPrinting(false);
  EXPECT_EQ(printed->Canvas()->Pixels(125, 100), kPanelColor);
}

TEST_F(PanelBackgroundTest, BackImageSettingsCreateThePictureAndNilFreesIt) {
  EXPECT_FALSE(Panel.HasBackImage());
  EXPECT_FALSE(Panel.BackImageTransp()) << "no graphic";
  Panel.SetBackImageTransp(true);
  Panel.SetBackImageMode(pbmTile);
  // Setting the mode has already created the picture object, although HasBackImage stays false
  // until it holds a graphic.
  EXPECT_EQ(Panel.BackImageMode(), pbmTile);
  EXPECT_FALSE(Panel.HasBackImage()) << "a picture without a graphic";
  LoadMarkedPicture(Panel.BackImage());
  EXPECT_TRUE(Panel.HasBackImage());
  Panel.SetBackImageTransp(true);
  EXPECT_TRUE(Panel.BackImageTransp());
  // The panel's setting ends up on the graphic itself, which is why it read false while there was
  // none.
  EXPECT_TRUE(Panel.BackImage()->Graphic()->Transparent());
  EXPECT_TRUE(Panel.GetPalette().empty()) << "a bitmap without a palette";
  Panel.SetBackImage(nullptr);
  EXPECT_FALSE(Panel.HasBackImage());
  // The tile mode went with the freed picture, so the default is reported again.
  EXPECT_EQ(Panel.BackImageMode(), pbmStretch);
}

TEST_F(PanelBackgroundTest, APaletteBitmapBackPictureLendsThePanelItsPalette) {
  TBitmap bitmap(4, 4);
  bitmap.SetPixelFormat(pf8bit);
  // One entry differs from zero, so the comparison below cannot be met by an empty or blank
  // palette.
  std::vector<uint32_t> palette(256, 0);
  palette[1] = 0x00112233;
  bitmap.SetPalette(palette);
  Panel.BackImage()->SetGraphic(&bitmap);
  EXPECT_EQ(Panel.GetPalette(), palette);
}

TEST_F(PanelBackgroundTest, NoColourLeavesWhatLiesBelowShowing) {
  Panel.SetBufferedDisplay(false);
  Panel.SetColor(clNone);
  auto image = DrawPanel(&Panel, clYellow);
  EXPECT_EQ(image->Canvas()->Pixels(0, 0), clYellow);
  EXPECT_EQ(image->Canvas()->Pixels(125, 100), clYellow);
  EXPECT_EQ(image->Canvas()->Pixels(249, 199), clYellow);
}

TEST_F(PanelBackgroundTest, AVisibleGradientReplacesTheColour) {
  Panel.Gradient()->SetStartColor(clRed);
  Panel.Gradient()->SetEndColor(clBlue);
  Panel.Gradient()->SetDirection(gdTopBottom);
  auto hidden = DrawPanel(&Panel);
  EXPECT_EQ(hidden->Canvas()->Pixels(125, 1), kPanelColor) << "an invisible gradient draws nothing";
  Panel.Gradient()->SetVisible(true);
  auto image = DrawPanel(&Panel);
  // Reads one row in from the top and the bottom, where the colours are close to the two ends of
  // the gradient.
  const TColor top = image->Canvas()->Pixels(125, 1), bottom = image->Canvas()->Pixels(125, 198);
  EXPECT_NE(top, kPanelColor);
  EXPECT_NE(top, bottom);
  // One end is the start colour, the other the end colour.
  const auto reddish = [](TColor c) { return GetRValue(c) > 200 && GetBValue(c) < 50; };
  const auto bluish = [](TColor c) { return GetBValue(c) > 200 && GetRValue(c) < 50; };
  // Either end may be on top; the check is that the two ends show the two different colours.
  EXPECT_TRUE((reddish(top) && bluish(bottom)) || (bluish(top) && reddish(bottom))) << top << " " << bottom;
  auto* canvas = dynamic_cast<TZadCanvas3D*>(Panel.Canvas());
  // The kept image must be current at this point, or the later check that removing the gradient
  // made it dirty would prove nothing.
  ASSERT_FALSE(canvas->Dirty());
  Panel.SetGradient(nullptr);
  EXPECT_FALSE(Panel.HasGradient());
  EXPECT_TRUE(canvas->Dirty()) << "the kept image still shows the gradient";
  EXPECT_EQ(DrawPanel(&Panel)->Canvas()->Pixels(125, 1), kPanelColor);
}

TEST_F(PanelBackgroundTest, AGradientWithAnOverlayIsBlendedOverTheFillAndKept) {
  // Both ends are the same red, and both ends of the overlay the same blue, so position plays no
  // part. More than 100 of each in one pixel can then come only from mixing the two.
  Panel.Gradient()->SetStartColor(clRed);
  Panel.Gradient()->SetEndColor(clRed);
  Panel.Gradient()->SetVisible(true);
  TSubGradient* overlay = Panel.Gradient()->SubGradient();
  overlay->SetStartColor(clBlue);
  overlay->SetEndColor(clBlue);
  overlay->SetVisible(true);
  const TColor plain = DrawPanel(&Panel)->Canvas()->Pixels(125, 100);
  EXPECT_GT(GetBValue(plain), 100) << plain;
  EXPECT_GT(GetRValue(plain), 100) << plain;
  ASSERT_TRUE(Panel.Gradient()->HasSubGradient());
  EXPECT_EQ(Panel.Gradient()->SubGradient()->StartColor(), clBlue);
  // Gives up the kept image, so the next drawing is made anew and would show any change the first
  // one had left in the gradient.
  Panel.Canvas()->Invalidate();
  EXPECT_EQ(DrawPanel(&Panel)->Canvas()->Pixels(125, 100), plain) << "a second drawing shows the same";
}

// A round size of 0 or less is no rounding: the window keeps its corners and
// the background covers every pixel of it, as with no round size at all.
TEST_F(PanelBackgroundTest, ANegativeRoundSizePaintsTheWholeSquareBackground) {
  Panel.SetBufferedDisplay(false);
  for (int32_t round : {0, -2}) {
    SCOPED_TRACE(round);
    Panel.SetBorderRound(round);
    const auto image = DrawPanel(&Panel, kMarker);
    int32_t unpainted = 0;
    for (int32_t y = 0; y < Panel.Height(); ++y)
      for (int32_t x = 0; x < Panel.Width(); ++x) unpainted += image->Canvas()->Pixels(x, y) == kMarker;
    EXPECT_EQ(unpainted, 0);
  }
}

// A rounded panel's window shows the rounded background and nothing else:
// every pixel of the window is painted by each drawing, so nothing of an
// earlier picture stays in it.
TEST_F(PanelBackgroundTest, ARoundedWindowHoldsJustThePixelsOfTheRoundedBackground) {
  const std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  Panel.SetParent(form.get());
  // Declared after the form, so it runs first and takes the panel out before the form is deleted.
  // The panel is a member of the fixture and outlives both.
  const TScopeExit leave([this] { Panel.SetParent(nullptr); });
  Panel.SetBorderRound(30);
  Panel.SetBufferedDisplay(false);
  // The looks add up, as nothing is undone between rounds: the last one has the border as well as
  // the raised bevel.
  const std::pair<const char*, std::function<void()>> looks[] = {
      {"plain", [] {}},
      {"with a border", [this] { Panel.Border()->SetVisible(true); }},
      {"with a raised bevel", [this] { Panel.SetBevelOuter(bvRaised); }}};
  for (const auto& [look, apply] : looks) {
    apply();
    // GetWindowRgn copies into a region that must already exist, so an empty one is made first. It
    // returns 0 for a window without a region, and the copy is deleted at the end of each round.
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(Panel.Handle(), shape), 0) << look;
    auto image = DrawPanel(&Panel, kMarker);
    int32_t inWindowUnpainted = 0, outsidePainted = 0;
    for (int32_t y = 0; y < Panel.Height(); ++y)
      for (int32_t x = 0; x < Panel.Width(); ++x) {
        // Counting both ways pins the shape down: a window pixel left unpainted and a painted
        // pixel outside the window are separate errors.
        const bool painted = image->Canvas()->Pixels(x, y) != kMarker;
        if (PtInRegion(shape, x, y) && !painted) ++inWindowUnpainted;
        if (!PtInRegion(shape, x, y) && painted) ++outsidePainted;
      }
    EXPECT_EQ(inWindowUnpainted, 0) << look;
    EXPECT_EQ(outsidePainted, 0) << look;
    DeleteObject(shape);
  }
}

TEST_F(PanelBackgroundTest, AShadowTakesItsRoomFromTheBackgroundOnItsSide) {
  Panel.Shadow()->SetVisible(true);
  Panel.Shadow()->SetSmooth(false);
  Panel.Shadow()->SetColor(clBlack);
  Panel.Shadow()->SetSize(3);
  auto image = DrawPanel(&Panel);
  // The background shrinks by 2 * 3 + 1 on the right and bottom and grows
  // back by one pixel; the shadow is the shrunk rectangle moved by 3.
  EXPECT_EQ(image->Canvas()->Pixels(243, 100), kPanelColor);
  // Across, 250 - 7 + 1 = 244, so the background ends at x = 243. The shadow, moved by 3, runs on
  // to x = 246. Down, 200 - 7 + 1 = 194 makes y = 194 the first row of shadow below the
  // background.
  EXPECT_EQ(image->Canvas()->Pixels(244, 100), clBlack);
  EXPECT_EQ(image->Canvas()->Pixels(125, 194), clBlack);
  EXPECT_EQ(image->Canvas()->Pixels(1, 198), kPanelColor) << "outside the shadow the parent colour shows";
  EXPECT_EQ(image->Canvas()->Pixels(248, 1), kPanelColor);
}

TEST_F(PanelBackgroundTest, TheZoomRectangleDrawnTwiceLeavesThePixelsUnchanged) {
  LoadMarkedPicture(Panel.BackImage());
  Panel.SetBackImageMode(pbmTile);
  Panel.Zoom()->Activate(30, 20);
  Panel.Zoom()->X1 = 180;
  Panel.Zoom()->Y1 = 150;
  // The zoom is active but not yet drawn, so this image is the reference for the others.
  auto plain = DrawPanel(&Panel);
  Panel.ZoomDraws = 1;
  auto once = DrawPanel(&Panel);
  EXPECT_NE(once->Canvas()->Pixels(30, 50), plain->Canvas()->Pixels(30, 50)) << "the outline shows";
  EXPECT_NE(once->Canvas()->Pixels(100, 20), plain->Canvas()->Pixels(100, 20));
  EXPECT_EQ(once->Canvas()->Pixels(100, 100), plain->Canvas()->Pixels(100, 100)) << "the clear brush leaves the inside";
  // Not-xor undoes itself when applied twice. A set bit under a clear pen bit becomes not (1 xor
  // 0) = 0, and the second time not (0 xor 0) = 1 again.
  EXPECT_EQ(Panel.Zoom()->Pen()->Mode(), pmNotXor);
  Panel.ZoomDraws = 2;
  auto twice = DrawPanel(&Panel);
  for (int32_t y = 0; y < 200; ++y)
    for (int32_t x = 0; x < 250; ++x)
      ASSERT_EQ(twice->Canvas()->Pixels(x, y), plain->Canvas()->Pixels(x, y)) << x << "," << y;

  // A solid zoom brush inverts the inside too, and twice restores it.
  Panel.Zoom()->Brush()->SetStyle(bsSolid);
  Panel.ZoomDraws = 1;
  auto filled = DrawPanel(&Panel);
  EXPECT_NE(filled->Canvas()->Pixels(100, 100), plain->Canvas()->Pixels(100, 100));
  Panel.ZoomDraws = 2;
  auto filledTwice = DrawPanel(&Panel);
  // One point well inside, one on the left edge and one just short of the corner at (180, 150).
  for (TPoint p : {TPoint{100, 100}, TPoint{30, 50}, TPoint{179, 149}})
    EXPECT_EQ(filledTwice->Canvas()->Pixels(p.x, p.y), plain->Canvas()->Pixels(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(PanelBackgroundTest, UndoZoomCallsItsEventAndClearsZoomed) {
  int calls = 0;
  // The handler runs inside UndoZoom, so it can still see the state that is about to be cleared.
  Panel.OnUndoZoom = [&](TObject* sender) {
    EXPECT_EQ(sender, &Panel);
    EXPECT_TRUE(Panel.Zoomed()) << "the event comes before Zoomed is cleared";
    ++calls;
  };
  Panel.SetZoomed(true);
  Panel.UndoZoom();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Panel.Zoomed());
}

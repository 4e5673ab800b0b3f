/*
 * Checks the spectrum panel, which shows a hue image with two swatches below it, one for the hot
 * and one for the selected colour. Moving the mouse over the image feeds the hot colour, a click
 * feeds the selected one and raises OnSelect and OnShouldHide. The fixture arranges the panel once
 * and counts selections. Mouse points are given relative to the image, while pixels are read
 * relative to the panel.
 */
#include <gtest/gtest.h>

#include "controls/dropdown/colorselector/daz_color_spectrum_panel.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/cursors.h"

namespace {

class ColorSpectrumTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Spectrum = Add<TDazColorSpectrumPanel>(Bounds(10, 10, 50, 50));
    Spectrum->ArrangeSpectrum();
    Spectrum->OnSelect = [this](TObject* Sender) {
      // The mouse acts on the inner image, yet the event must name the panel as its sender.
      EXPECT_EQ(Sender, Spectrum);
      ++SpectrumSelections;
    };
  }
  COLORREF SpectrumPixel(TPoint p) {
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(Spectrum->Handle(), p);
  }
  // A point of the spectrum image in screen coordinates.
  TPoint OnImage(TPoint p) const { return At(Spectrum->SpectrumImage(), p); }

  TDazColorSpectrumPanel* Spectrum = nullptr;
  int SpectrumSelections = 0;
};

TEST_F(ColorSpectrumTest, ImageAndSwatchesAreLaidOutBelowEachOther) {
  EXPECT_EQ(Spectrum->Width(), 150);
  EXPECT_EQ(Spectrum->Height(), 174);
  TImage* image = Spectrum->SpectrumImage();
  EXPECT_EQ(Bounds(image->Left(), image->Top(), image->Width(), image->Height()), Bounds(11, 10, 128, 128));
  // The swatches and the 4 pixel gap between them span x 10 to 140, which is the 128 pixel image
  // plus a one pixel frame on both sides.
  EXPECT_EQ(Spectrum->SelectedRect(), (TRect{10, 146, 73, 166}));
  EXPECT_EQ(Spectrum->HotRect(), (TRect{77, 146, 140, 166}));
}

TEST_F(ColorSpectrumTest, NeverHoveredShowsAnEmptyHotAndAWhiteSelectedSwatch) {
  ShowForm();
  EXPECT_EQ(Spectrum->HotColor(), clNone);
  EXPECT_EQ(Spectrum->SelectedColor(), clWhite);
  // Without a hot colour the swatch shows the panel's background, so the expected value is sampled
  // from a bare corner instead of being fixed.
  const COLORREF ground = SpectrumPixel({2, 2});
  struct Case {
    const char* Name;
    TPoint Point;
    COLORREF Expected;
  };
  const Case cases[] = {
      {"selected swatch", {40, 156}, 0xFFFFFF},
      {"selected swatch frame", {9, 156}, 0x808080},
      {"hot swatch", {100, 156}, ground},
      {"hot swatch white edge", {77, 156}, 0xFFFFFF},
      {"hot swatch frame", {76, 156}, 0x808080},
      {"white frame of the image", {10, 50}, 0xFFFFFF},
      {"grey frame of the image", {9, 50}, 0x808080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(SpectrumPixel(c.Point), c.Expected);
  }
}

TEST_F(ColorSpectrumTest, SpectrumRunsThroughTheHuesFromWhiteToBlack) {
  ShowForm();
  struct Case {
    TPoint ImagePoint;
    TColor Expected;
  };
  // The hue runs along x and the brightness along y. Column 64 of 128 is half way round the colour
  // circle from red, which is cyan, 0xFFFF00 in TColor order. The top row is white and the bottom
  // row black at whatever hue.
  for (const Case& c : {Case{{0, 64}, 0x0000FF}, Case{{64, 64}, 0xFFFF00}, Case{{0, 0}, 0xFFFFFF},
                        Case{{90, 0}, 0xFFFFFF}, Case{{0, 127}, 0x000000}, Case{{64, 127}, 0x000000}}) {
    SCOPED_TRACE(testing::Message() << c.ImagePoint.x << "," << c.ImagePoint.y);
    // The image starts at (11, 10) in the panel, so that offset turns an image point into a panel
    // point.
    EXPECT_EQ(SpectrumPixel({11 + c.ImagePoint.x, 10 + c.ImagePoint.y}), static_cast<COLORREF>(c.Expected));
  }
}

TEST_F(ColorSpectrumTest, ClickTakesThePixelsColour) {
  ShowForm();
  int hides = 0;
  Spectrum->OnShouldHide = [&](TObject*) { ++hides; };
  Driver.MouseMove(OnImage({64, 64}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Spectrum->HotColor(), 0xFFFF00);
  EXPECT_EQ(SpectrumPixel({100, 156}), 0xFFFF00u);
  // Hovering alone changes the hot colour and its swatch without selecting.
  EXPECT_EQ(SpectrumSelections, 0);
  Driver.MouseMove(OnImage({0, 64}));
  Driver.Click(OnImage({0, 64}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Spectrum->SelectedColor(), 0x0000FF);
  EXPECT_EQ(SpectrumPixel({40, 156}), 0x0000FFu);
  EXPECT_EQ(SpectrumSelections, 1);
  EXPECT_EQ(hides, 1);
}

TEST_F(ColorSpectrumTest, SelectedColorIsStoredWithoutEvent) {
  Spectrum->SetSelectedColor(0x563412);
  EXPECT_EQ(Spectrum->SelectedColor(), 0x563412);
  EXPECT_EQ(SpectrumSelections, 0);
}

TEST_F(ColorSpectrumTest, ImageShowsTheEyedropperCursor) {
  EXPECT_EQ(Spectrum->SpectrumImage()->Cursor(), 54);
  HCURSOR cursor = Screen()->Cursors(54);
  // The panel refers to its cursor by number, so a cursor must be registered with the screen under
  // 54. The assertions stop the case before a missing picture is dereferenced.
  ASSERT_NE(cursor, HCURSOR{});
  const IconImage* picture = CursorImage(cursor);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->HotSpot, (TPoint{1, 30}));
}

}  // namespace

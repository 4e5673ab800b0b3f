#pragma once
// A shown track bar whose hover and pressed states a test can set, and the
// colours its pixels are read in.
#include <gtest/gtest.h>

#include <memory>

#include "controls/tests/trackbar/painting/painting_colors.h"
#include "controls/tests/trackbar/track_bar_fixture.h"
#include "platform/graphics/bitmap.h"
#include "rendering/pictures/gdip_picture.h"
#include "platform/backend/offscreen/test_driver.h"

// The bar with its interaction state open to the test.
class TStateTrackBar : public TDazTrackBar {
 public:
  using TDazTrackBar::TDazTrackBar;
  void SetThumbState(bool hot, bool down) {
    FThumbHot = hot;
    FThumbDown = down;
  }
  void SetButtonState(bool isMax, bool hot, bool down) {
    (isMax ? FMaxButtonHot : FMinButtonHot) = hot;
    (isMax ? FMaxButtonDown : FMinButtonDown) = down;
  }
  int32_t TextHeight() const { return FTextHeight; }
};

class TrackBarPaintingFixture : public ControlTest {
 protected:
  static constexpr COLORREF kFormColor = 0x00E0F0;

  void SetUp() override {
    ControlTest::SetUp();
    Form->SetBounds(100, 100, 700, 300);
    Form->SetColor(TColor(kFormColor));
    Bar = Add<TStateTrackBar>({10, 10, 216, 36});  // 206 x 26
  }
  // The application's year slider: 532 x 49, years 0 to 50, step buttons of
  // 20 pixels at both ends and the label at the bottom centre.
  void MakeYearSlider() {
    Bar->SetBounds(10, 10, 532, 49);
    Bar->SetMax(50);
    Bar->Slider()->SetSize(5);
    Bar->Slider()->SetOffset(7);
    Bar->TickMark()->SetSpacing(5);
    Bar->TickMark()->SetSize(7);
    Bar->Buttons()->SetVisible(true);
    Bar->Buttons()->SetSize(20);
    Bar->TrackLabel()->SetVisible(true);
    Bar->TrackLabel()->SetPosition(trackbar::lpBottomCenter);
  }
  // Paints the bar now and answers the pixel at a client point.
  void Paint() {
    if (!Form->Visible()) ShowForm();
    Bar->Invalidate();
    Driver.RunUntilIdle();
  }
  COLORREF At(int32_t x, int32_t y) { return TTestDriver::Pixel(Bar->Handle(), {x, y}); }
  COLORREF At(TPoint p) { return At(p.x, p.y); }
  // Whether a colour is within tolerance of another in every channel (for
  // anti-aliased and gradient faces).
  static bool Near(COLORREF actual, COLORREF expected, int tolerance = 12) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = int(actual >> shift & 0xFF), e = int(expected >> shift & 0xFF);
      if (std::abs(a - e) > tolerance) return false;
    }
    return true;
  }

  TStateTrackBar* Bar = nullptr;
};

// A picture of one colour. Its bottom-left pixel names the transparent colour,
// so it gets a colour of its own.
inline std::unique_ptr<TGDIPPicture> SolidPicture(int32_t width, int32_t height, TColor colour) {
  TBitmap bitmap(width, height);
  bitmap.Canvas()->Brush()->SetColor(colour);
  bitmap.Canvas()->FillRect({0, 0, width, height});
  bitmap.Canvas()->SetPixels(0, height - 1, 0x123456);
  auto picture = std::make_unique<TGDIPPicture>();
  picture->Assign(&bitmap);
  return picture;
}

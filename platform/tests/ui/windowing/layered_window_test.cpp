// Layered, shaped and owned popups as the screen shows them: colour key,
// constant and per-pixel alpha, regions for drawing and for the mouse, and
// owned windows staying above their owner.
#include <gtest/gtest.h>

#include <cairo.h>

#include "platform/graphics/colors.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/layered_window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// Sets a red layered popup at (50, 50), 100 by 80 in size, over a plain window whose colour is
// known. The tests change how the popup is composed and read screen pixels inside and outside it.
class LayeredWindows : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Below = TopLevel(Bounds(0, 0, 300, 200), WS_POPUP | WS_VISIBLE);
    // Created hidden, because the handler that paints it red compares against this handle and has
    // to be in place before the first erase.
    Popup = TopLevel(Bounds(50, 50, 100, 80), WS_POPUP, WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    // The popup paints itself red.
    TestHandler() = [this](HWND w, UINT m, WPARAM wParam, LPARAM, LRESULT& r) {
      if (w != Popup || m != WM_ERASEBKGND) return false;
      TRect client;
      GetClientRect(w, &client);
      HBRUSH red = CreateSolidBrush(kRed);
      FillRect(reinterpret_cast<HDC>(wParam), &client, red);
      DeleteObject(red);
      // A nonzero result for WM_ERASEBKGND reports the background as already painted.
      r = 1;
      return true;
    };
    ShowWindow(Popup, SW_SHOWNOACTIVATE);
    Driver.RunUntilIdle();
    // Read from the lower window itself at a point the popup does not cover; this is the expected
    // colour wherever the popup lets it through.
    BelowColour = TTestDriver::Pixel(Below, {10, 10});
  }

  HWND Below = nullptr;
  HWND Popup = nullptr;
  COLORREF BelowColour = 0;
};

TEST_F(LayeredWindows, ConstantAlphaBlendsThePopupOverWhatLiesBelow) {
  ASSERT_TRUE(SetLayeredWindowAttributes(Popup, 0, 255, LWA_ALPHA));
  EXPECT_EQ(TTestDriver::ScreenPixel({60, 60}), kRed);
  ASSERT_TRUE(SetLayeredWindowAttributes(Popup, 0, 64, LWA_ALPHA));
  COLORREF mixed = TTestDriver::ScreenPixel({60, 60});
  // Weights the popup by 64/255 and the window below by 191/255; adding 127 rounds to nearest. For
  // red over a channel of 0 that is (255 * 64 + 127) / 255 = 64. The checks allow a difference of
  // 1 for other ways of rounding.
  auto expected = [&](uint8_t top, uint8_t below) { return (top * 64 + below * (255 - 64) + 127) / 255; };
  EXPECT_NEAR(GetRValue(mixed), expected(255, GetRValue(BelowColour)), 1);
  EXPECT_NEAR(GetGValue(mixed), expected(0, GetGValue(BelowColour)), 1);
  EXPECT_NEAR(GetBValue(mixed), expected(0, GetBValue(BelowColour)), 1);
  EXPECT_EQ(TTestDriver::ScreenPixel({20, 20}), BelowColour);  // outside the popup
  COLORREF key;
  uint8_t alpha;
  DWORD flags;
  ASSERT_TRUE(GetLayeredWindowAttributes(Popup, &key, &alpha, &flags));
  EXPECT_EQ(alpha, 64);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
}

TEST_F(LayeredWindows, ColourKeyLetsWhatLiesBelowShowThrough) {
  // The popup is red all over, so keying red makes it vanish entirely. The alpha of 0 has no
  // effect without LWA_ALPHA, as the second call shows: with green as the key, the popup is fully
  // opaque.
  ASSERT_TRUE(SetLayeredWindowAttributes(Popup, kRed, 0, LWA_COLORKEY));
  EXPECT_EQ(TTestDriver::ScreenPixel({60, 60}), BelowColour);
  ASSERT_TRUE(SetLayeredWindowAttributes(Popup, RGB(0, 255, 0), 0, LWA_COLORKEY));
  EXPECT_EQ(TTestDriver::ScreenPixel({60, 60}), kRed);
}

TEST_F(LayeredWindows, UpdateLayeredWindowTakesPerPixelAlphaAndMoves) {
  // Source: the left half opaque blue, the right half half-transparent
  // green (premultiplied), 40 x 20.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
  cairo_t* cr = cairo_create(surface);
  // The source operator replaces pixels instead of blending, so the alpha of 0.5 is stored in the
  // surface as given.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0, 0, 1, 1);
  cairo_rectangle(cr, 0, 0, 20, 20);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0, 1, 0, 0.5);
  cairo_rectangle(cr, 20, 0, 20, 20);
  cairo_fill(cr);
  cairo_destroy(cr);
  HDC source = CreateSurfaceDC(surface, {0, 0, 40, 20});
  // The call also moves and resizes the popup from 100 by 80 at (50, 50) to the size of the source
  // at (120, 100).
  TPoint at{120, 100}, origin{0, 0};
  TSize size{40, 20};
  BLENDFUNCTION blend;
  blend.AlphaFormat = AC_SRC_ALPHA;
  ASSERT_TRUE(UpdateLayeredWindow(Popup, nullptr, &at, &size, source, &origin, 0, &blend, ULW_ALPHA));
  // The source is released before any pixel is read, so the checks below show that the popup does
  // not need the caller to keep it.
  DeleteDC(source);
  cairo_surface_destroy(surface);
  TRect r;
  GetWindowRect(Popup, &r);
  EXPECT_EQ(r, Bounds(120, 100, 40, 20));
  EXPECT_TRUE(LayeredWindowHasPerPixelAlpha(Popup));
  // Point (5, 5) of the source, in the opaque half; the next sample is at (25, 5), in the
  // half-transparent one.
  EXPECT_EQ(TTestDriver::ScreenPixel({125, 105}), RGB(0, 0, 255));
  COLORREF half = TTestDriver::ScreenPixel({145, 105});
  EXPECT_NEAR(GetRValue(half), GetRValue(BelowColour) / 2, 1);
  // Half of full green, about 128, plus half of the channel below. Red has no part in the source,
  // so only half of the colour below remains.
  EXPECT_NEAR(GetGValue(half), 128 + GetGValue(BelowColour) / 2, 1);
  EXPECT_FALSE(UpdateLayeredWindow(Below, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0))
      << "only layered windows take layered content";
}

TEST_F(LayeredWindows, ShapedWindowShowsAndTakesTheMouseOnlyInsideItsRegion) {
  // The region is in window coordinates and fills the popup, so its centre (50, 40) is (100, 90)
  // on the screen. The window takes ownership of the region, so the test must not delete it.
  SetWindowRgn(Popup, CreateEllipticRgn(0, 0, 100, 80), TRUE);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::ScreenPixel({100, 90}), kRed);        // the centre
  EXPECT_EQ(TTestDriver::ScreenPixel({52, 52}), BelowColour);  // a corner outside the ellipse
  Recorded().clear();
  Driver.Click({52, 52});
  Driver.RunUntilIdle();
  EXPECT_TRUE(MessagesOf(Popup, {WM_LBUTTONDOWN}).empty());
  // A click outside the region goes to the window beneath, as if the popup were not there.
  EXPECT_EQ(MessagesOf(Below, {WM_LBUTTONDOWN}).size(), 1u);
  Driver.Click({100, 90});
  Driver.RunUntilIdle();
  EXPECT_EQ(MessagesOf(Popup, {WM_LBUTTONDOWN}).size(), 1u);
}

TEST_F(LayeredWindows, OwnedWindowsStayAboveTheirOwnerWhenItIsActivated) {
  HWND owner = TopLevel(Bounds(400, 0, 200, 200), WS_POPUP | WS_VISIBLE);
  HWND owned = CreateWindowEx(0, kRecordingClass, u"", WS_POPUP | WS_VISIBLE, 450, 50, 50, 50, owner, 0, nullptr);
  // Created last, it covers parts of both the owner and the owned window. Point (460, 60) lies in
  // all three; (430, 30) lies in this one and the owner only.
  HWND other = TopLevel(Bounds(420, 20, 150, 150), WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(WindowFromPoint({460, 60}), other);
  // Activation raises the owner above the other window, and the owned window has to be raised with
  // it or the owner would cover it.
  SetActiveWindow(owner);
  Driver.RunUntilIdle();
  EXPECT_EQ(WindowFromPoint({460, 60}), owned);
  EXPECT_EQ(WindowFromPoint({430, 30}), owner);
  // This point belongs to the owner alone, so a click there could bring it forward over its owned
  // window.
  Driver.Click({405, 5});
  Driver.RunUntilIdle();
  EXPECT_EQ(WindowFromPoint({460, 60}), owned);
}

}  // namespace

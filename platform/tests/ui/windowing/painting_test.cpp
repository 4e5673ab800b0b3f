/*
 * Checks how invalidated areas turn into WM_PAINT, how drawing is clipped on its way into the
 * top-level surface, and how frames and scroll bars measure, hit-test and react to the mouse. A
 * typical test lets the first paint pass with RunUntilIdle, clears the record, changes something,
 * runs until idle again and then reads messages or pixels. Children have no surface of their own
 * here: their pixels are read back through the top-level window as well as through the child. The
 * scroll bar tests share a fixture with a fixed bar geometry.
 */
#include <gtest/gtest.h>

#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/rtl/clock.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/scroll_bars.h"

using Painting = WindowTest;

namespace {

// Makes child fill its width × height client area in fill (read at every
// paint) and then draw whatever more draws.
void FillOnPaint(HWND child, int32_t width, int32_t height, const COLORREF& fill,
                 std::function<void(HDC)> more = nullptr) {
  // fill is captured by reference so that a test can change the colour between paints; the
  // caller's variable must therefore outlive the last paint. The handler replaces any earlier one,
  // so only one child at a time can be painted this way.
  TestHandler() = [child, width, height, &fill, more](HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (m != WM_PAINT || w != child) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    HBRUSH brush = CreateSolidBrush(fill);
    TRect all = Rect(0, 0, width, height);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    if (more) more(dc);
    EndPaint(w, &ps);
    r = 0;
    return true;
  };
}

}  // namespace

TEST_F(Painting, InvalidatedAreaArrivesAsOnePaintWithItsRectangle) {
  HWND top = TopLevel(Bounds(0, 0, 200, 100), WS_POPUP | WS_VISIBLE);
  // Showing the window causes a first paint of its own, which has to be over before the messages
  // below are counted.
  Driver.RunUntilIdle();
  Recorded().clear();
  std::vector<TRect> painted;
  std::vector<BOOL> erased;
  TestHandler() = [&](HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (m != WM_PAINT) return false;
    PAINTSTRUCT ps;
    BeginPaint(w, &ps);
    painted.push_back(ps.rcPaint);
    erased.push_back(ps.fErase);
    EndPaint(w, &ps);
    r = 0;
    return true;
  };
  // The two areas do not touch, yet one paint reports their bounding box: left 10, top 5, right
  // 40, bottom 20.
  TRect a = Rect(10, 10, 20, 20), b = Rect(30, 5, 40, 15);
  InvalidateRect(top, &a, FALSE);
  InvalidateRect(top, &b, FALSE);
  Driver.RunUntilIdle();
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0], Rect(10, 5, 40, 20));
  EXPECT_EQ(erased[0], FALSE);  // erasing done by the default WM_ERASEBKGND only when asked
  EXPECT_TRUE(MessagesOf(top, {WM_ERASEBKGND}).empty());
  InvalidateRect(top, &a, TRUE);
  Driver.RunUntilIdle();
  EXPECT_EQ(MessagesOf(top, {WM_ERASEBKGND}).size(), 1u);
  // BeginPaint validated the area, so nothing is left to update.
  TRect update;
  EXPECT_FALSE(GetUpdateRect(top, &update, FALSE));
}

TEST_F(Painting, ParentsWithoutClipChildrenInvalidateOverlappingChildren) {
  for (DWORD clip : {DWORD(0), DWORD(WS_CLIPCHILDREN)}) {
    HWND top = TopLevel(Bounds(0, 0, 200, 100), WS_POPUP | WS_VISIBLE | clip);
    HWND child = Child(top, Bounds(50, 20, 40, 40));
    HWND away = Child(top, Bounds(150, 20, 40, 40));
    Driver.RunUntilIdle();
    Recorded().clear();
    // The area ends at (60, 30) and the child starts at (50, 20), so 10 x 10 pixels of the child
    // overlap, reported in its own coordinates. The other child starts at x 150 and must stay
    // untouched in both rounds.
    TRect r = Rect(0, 0, 60, 30);
    InvalidateRect(top, &r, TRUE);
    TRect childUpdate;
    EXPECT_EQ(GetUpdateRect(child, &childUpdate, FALSE), clip ? FALSE : TRUE);
    if (!clip) {
      EXPECT_EQ(childUpdate, Rect(0, 0, 10, 10));
    }
    Driver.RunUntilIdle();
    EXPECT_EQ(MessagesOf(child, {WM_PAINT}).size(), clip ? 0u : 1u);
    EXPECT_TRUE(MessagesOf(away, {WM_PAINT}).empty());
    DestroyWindow(top);
  }
}

TEST_F(Painting, SetRedrawOffDropsInvalidation) {
  HWND top = TopLevel(Bounds(0, 0, 200, 100), WS_POPUP | WS_VISIBLE);
  Driver.RunUntilIdle();
  SendMessage(top, WM_SETREDRAW, FALSE, 0);
  // With redraw off this request is lost, not postponed: turning redraw on again does not bring it
  // back, so the test has to invalidate a second time.
  InvalidateRect(top, nullptr, TRUE);
  Recorded().clear();
  Driver.RunUntilIdle();
  EXPECT_TRUE(MessagesOf(top, {WM_PAINT}).empty());
  SendMessage(top, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(top, nullptr, TRUE);
  Driver.RunUntilIdle();
  EXPECT_EQ(MessagesOf(top, {WM_PAINT}).size(), 1u);
}

TEST_F(Painting, ChildPixelsLandInTheTopLevelSurfaceClippedToTheUpdate) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  HWND child = Child(top, Bounds(20, 30, 40, 40));
  COLORREF fill = RGB(255, 0, 0);
  FillOnPaint(child, 40, 40, fill);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(child, {0, 0}), fill);
  EXPECT_EQ(TTestDriver::Pixel(top, {20, 30}), fill);
  EXPECT_EQ(TTestDriver::Pixel(top, {19, 30}), GetSysColor(COLOR_WINDOW));
  // The handler sees the new colour through its reference and fills the whole child again, but
  // only the invalidated 10 x 10 pixels may change. Pixel (15, 15) therefore keeps the old red.
  fill = RGB(0, 0, 255);
  TRect part = Rect(0, 0, 10, 10);
  InvalidateRect(child, &part, FALSE);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(child, {5, 5}), fill);
  EXPECT_EQ(TTestDriver::Pixel(child, {15, 15}), RGB(255, 0, 0));
}

// A child reaching past its top-level window's edges paints the part inside.
TEST_F(Painting, AChildPartlyOutsideItsTopLevelWindowPaintsWhatShows) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  // With its origin at (-30, -10), the child shows only its pixels from (30, 10) on, which cover
  // (0, 0) to (29, 29) of the parent. Its pixel (35, 15) lands at (5, 5).
  HWND child = Child(top, Bounds(-30, -10, 60, 40));
  const COLORREF fill = RGB(255, 0, 0);
  FillOnPaint(child, 60, 40, fill, [](HDC dc) { SetPixel(dc, 35, 15, RGB(0, 0, 255)); });
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(top, {0, 0}), fill);
  EXPECT_EQ(TTestDriver::Pixel(top, {29, 29}), fill);
  EXPECT_EQ(TTestDriver::Pixel(top, {5, 5}), RGB(0, 0, 255));
  EXPECT_EQ(TTestDriver::Pixel(top, {30, 10}), GetSysColor(COLOR_WINDOW));
}

TEST_F(Painting, AChildsRegionClipsItsDrawingAndUncoversTheParent) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND child = Child(top, Bounds(20, 30, 40, 40));
  const COLORREF fill = RGB(255, 0, 0);
  FillOnPaint(child, 40, 40, fill);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(top, {21, 31}), fill);
  // Pixel (21, 31) of the parent is (1, 1) in the child, outside the ellipse, and (40, 50) is its
  // centre. Since the parent clips its children, the corner shows the window colour only if
  // shrinking the region also invalidates the parent there.
  SetWindowRgn(child, CreateEllipticRgn(0, 0, 40, 40), TRUE);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(top, {21, 31}), GetSysColor(COLOR_WINDOW)) << "the corner is the parent's again";
  EXPECT_EQ(TTestDriver::Pixel(top, {40, 50}), fill);
  // Drawing outside the region does not reach the screen.
  InvalidateRect(child, nullptr, FALSE);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(top, {21, 31}), GetSysColor(COLOR_WINDOW));
  // A null region removes the clipping, and the child has to repaint its corners.
  SetWindowRgn(child, nullptr, TRUE);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(top, {21, 31}), fill);
}

TEST_F(Painting, ScrollWindowMovesPixelsAndInvalidatesTheUncoveredStrip) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  Driver.RunUntilIdle();
  // The band is drawn directly, outside WM_PAINT, so a repaint would not reproduce it. Finding it
  // moved proves that the pixels were copied.
  HDC dc = GetDC(top);
  HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
  TRect band = Rect(0, 40, 100, 50);
  FillRect(dc, &band, brush);
  DeleteObject(brush);
  ReleaseDC(top, dc);
  TRect updated;
  // Scrolling up by 10 takes the band from rows 40..49 to 30..39, so row 35 is green. The bottom
  // ten rows have no source and are reported both in updated and as the window's update area. The
  // queue is not run in between, since painting would validate that area.
  ScrollWindowEx(top, 0, -10, nullptr, nullptr, nullptr, &updated, SW_INVALIDATE);
  EXPECT_EQ(updated, Rect(0, 90, 100, 100));
  EXPECT_EQ(TTestDriver::Pixel(top, {50, 35}), RGB(0, 128, 0));
  TRect update;
  GetUpdateRect(top, &update, FALSE);
  EXPECT_EQ(update, Rect(0, 90, 100, 100));
}

TEST_F(Painting, NonClientHitTestsFollowTheFrame) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE);
  TRect client;
  GetClientRect(w, &client);
  // The frame takes 8 pixels in each direction, the scroll bar 16 of the width and the caption 19
  // of the height, which leaves 276 x 173.
  EXPECT_EQ(client, Rect(0, 0, 300 - 8 - 16, 200 - 8 - 19));
  // Points are in screen coordinates, and the window covers 100..399 by 100..299, so (399, 299) is
  // its last pixel and (50, 50) lies outside.
  struct Case {
    TPoint Screen;
    LRESULT Hit;
  } cases[] = {{{200, 110}, HTCAPTION}, {{200, 200}, HTCLIENT},  {{101, 200}, HTLEFT},
               {{399, 299}, HTBOTTOMRIGHT}, {{101, 101}, HTTOPLEFT}, {{390, 200}, HTVSCROLL},
               {{390, 110}, HTCLOSE},    {{50, 50}, HTNOWHERE}};
  for (const Case& c : cases)
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam(c.Screen)), c.Hit) << c.Screen.x << "," << c.Screen.y;
}

TEST_F(Painting, ScrollInfoClampsAndShowsTheBar) {
  HWND w = TopLevel(Bounds(0, 0, 200, 100), WS_POPUP | WS_VISIBLE);
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // The last position that still shows a full page is 99 - 10 + 1 = 90, so 95 is cut to 90 and
  // returned.
  info.nMin = 0, info.nMax = 99, info.nPage = 10, info.nPos = 95;
  EXPECT_EQ(SetScrollInfo(w, SB_VERT, &info, TRUE), 90);
  TRect client;
  GetClientRect(w, &client);
  EXPECT_EQ(client.Width(), 200 - 16);
  // A range of 0..5 has six positions, fewer than the page of 10, so there is nothing to scroll.
  // The bar disappears and the client area gets its 16 pixels back.
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMax = 5;
  SetScrollInfo(w, SB_VERT, &info, TRUE);
  GetClientRect(w, &client);
  EXPECT_EQ(client.Width(), 200);
  SCROLLINFO out;
  out.fMask = SIF_ALL;
  GetScrollInfo(w, SB_VERT, &out);
  EXPECT_EQ(out.nPage, 6u);  // the page cannot exceed the range
  EXPECT_NE(FlatScrollBarProc("FlatSB_SetScrollProp"), nullptr);
  EXPECT_EQ(FlatScrollBarProc("FlatSB_Nothing"), nullptr);
}

class ScrollBarMouse : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The height of 116 leaves 84 pixels of track between the two 16 pixel arrows. With a page of
    // 20 in 0..99, positions run from 0 to 80.
    window = TopLevel(Bounds(0, 0, 200, 116), WS_POPUP | WS_VISIBLE);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = 99, info.nPage = 20;
    SetScrollInfo(window, SB_VERT, &info, TRUE);
    Driver.RunUntilIdle();
    Recorded().clear();
  }
  // Pairs the scroll code with the position from the high word, which the thumb codes fill in and
  // the others leave at 0.
  std::vector<std::pair<WORD, WORD>> Scrolls() {
    std::vector<std::pair<WORD, WORD>> out;
    for (const RecordedMessage& m : Recorded())
      if (m.Message == WM_VSCROLL) out.push_back({LOWORD(m.WParam), HIWORD(m.WParam)});
    return out;
  }
  HWND window = nullptr;
};

// The bar is 16 wide at x 184..199; arrows 0..15 and 100..115; the track
// 16..99 holds a thumb of 84 * 20 / 100 = 16 pixels.
TEST_F(ScrollBarMouse, ArrowAndPageClicksSendTheirCodes) {
  // The first click hits the lower arrow, the second the track below the thumb at 16..31. The
  // window does not act on the messages, so the thumb stays at 0 between the clicks.
  Driver.Click({190, 110});
  Driver.Click({190, 60});
  Driver.RunUntilIdle();
  EXPECT_EQ(Scrolls(), (std::vector<std::pair<WORD, WORD>>{
                           {SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollBarMouse, HoldingAnArrowRepeatsAsTheClockRuns) {
  Driver.MouseMove({190, 5});
  Driver.MouseDown({190, 5});
  // The press gives the first SB_LINEUP and each clock step one more. The release is scripted too,
  // so that it comes only after both repeats.
  Driver.WhenIdle([] { ::AdvanceClock(400); });
  Driver.WhenIdle([] { ::AdvanceClock(100); });
  Driver.WhenIdle([&] { Driver.MouseUp({190, 5}); });
  Driver.RunUntilIdle();
  EXPECT_EQ(Scrolls(), (std::vector<std::pair<WORD, WORD>>{
                           {SB_LINEUP, 0}, {SB_LINEUP, 0}, {SB_LINEUP, 0}, {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBarMouse, DraggingTheThumbTracksAndEndsWithItsPosition) {
  Driver.MouseMove({190, 20});
  // The press at 20 is inside the thumb, and later moves count from there. Past the end the
  // position stops at 80.
  Driver.MouseDown({190, 20});
  Driver.MouseMove({190, 54});   // 34 of 68 pixels: half of 0..80
  Driver.MouseMove({190, 200});  // beyond the end
  Driver.MouseUp({190, 200});
  Driver.RunUntilIdle();
  EXPECT_EQ(Scrolls(), (std::vector<std::pair<WORD, WORD>>{
                           {SB_THUMBTRACK, 40}, {SB_THUMBTRACK, 80}, {SB_THUMBPOSITION, 80}, {SB_ENDSCROLL, 0}}));
}

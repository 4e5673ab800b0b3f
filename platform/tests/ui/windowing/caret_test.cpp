/*
 * Checks the caret by reading window pixels: on a white window an inverted pixel reads black, so
 * counting black pixels gives the drawn area. A test creates a caret, places it and shows it,
 * since a new caret starts hidden. Blinking follows the driver's clock and is stepped by hand. The
 * later tests check that painting, moving, scrolling or destroying the window leaves no stray
 * inverted pixels behind.
 */
#include <gtest/gtest.h>

#include "platform/graphics/gdi_shapes.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/graphics/graphics_test_support.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/caret.h"
#include "platform/ui/windowing/painting.h"

namespace {

class Caret : public WindowTest {
 protected:
  // A painted white popup window.
  HWND Window(TRect bounds = Bounds(50, 50, 100, 60)) {
    HWND w = TopLevel(bounds, WS_POPUP | WS_VISIBLE);
    // The window must have painted its white background before a caret inverts it, or the pixel
    // counts would start from unknown content.
    Driver.RunUntilIdle();
    return w;
  }
  // The client pixels of a rectangle, row by row.
  static std::vector<COLORREF> Block(HWND w, TRect r) {
    std::vector<COLORREF> out;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) out.push_back(TTestDriver::Pixel(w, {x, y}));
    return out;
  }
  static int32_t Count(HWND w, TRect r, COLORREF colour) {
    auto pixels = Block(w, r);
    return static_cast<int32_t>(std::count(pixels.begin(), pixels.end(), colour));
  }
};

}  // namespace

TEST_F(Caret, ShownCaretInvertsItsPixelsAndBlinksByTheProfileTime) {
  HWND w = Window();
  ASSERT_TRUE(CreateCaret(w, nullptr, 2, 10));
  SetCaretPos(5, 4);
  EXPECT_EQ(Count(w, Bounds(0, 0, 20, 20), kBlack), 0) << "a new caret starts hidden";
  ASSERT_TRUE(ShowCaret(w));
  // A caret 2 wide and 10 high covers 20 pixels.
  EXPECT_EQ(Count(w, Bounds(5, 4, 2, 10), kBlack), 20);
  EXPECT_EQ(Count(w, Bounds(0, 0, 20, 20), kBlack), 20) << "nothing outside the caret changes";
  // One millisecond short of the 530 ms blink time the caret is still on; the next step completes
  // it.
  Driver.AdvanceClock(529);
  EXPECT_EQ(TTestDriver::Pixel(w, {5, 4}), kBlack);
  Driver.AdvanceClock(1);
  EXPECT_EQ(Count(w, Bounds(0, 0, 20, 20), kBlack), 0) << "off after the blink time";
  Driver.AdvanceClock(530);
  EXPECT_EQ(Count(w, Bounds(5, 4, 2, 10), kBlack), 20) << "and on again";

  PlatformProfile().CaretBlinkTime = 200;
  SetCaretPos(5, 4);  // moving restarts the blinking with the current time
  Driver.AdvanceClock(200);
  EXPECT_EQ(TTestDriver::Pixel(w, {5, 4}), kWhite);
  PlatformProfile().CaretBlinkTime = CARET_NOBLINK;
  // The caret was in its off phase here, yet it must read black afterwards, so setting the
  // position also turns it on, even at the same place.
  SetCaretPos(5, 4);
  Driver.AdvanceClock(5000);
  EXPECT_EQ(TTestDriver::Pixel(w, {5, 4}), kBlack) << "a caret that does not blink stays";
}

TEST_F(Caret, HidingNestsAndOnlyTheCaretWindowMayShowIt) {
  HWND w = Window();
  HWND other = Window(Bounds(300, 50, 50, 50));
  CreateCaret(w, nullptr, 1, 5);
  EXPECT_FALSE(ShowCaret(other));
  // A null window stands for whichever window owns the caret. This call takes the hide count from
  // 1 to 0, which is why the next one fails.
  EXPECT_TRUE(ShowCaret(nullptr));
  EXPECT_FALSE(ShowCaret(w)) << "the hide count does not go below zero";
  EXPECT_EQ(TTestDriver::Pixel(w, {0, 0}), kBlack);
  // Two hides bring the count to 2, so one ShowCaret leaves 1 and the caret stays off; the second
  // one reaches 0 and draws it.
  HideCaret(w);
  HideCaret(w);
  EXPECT_EQ(TTestDriver::Pixel(w, {0, 0}), kWhite);
  ShowCaret(w);
  // Several blink periods pass, to prove that the blink timer does not draw a hidden caret.
  Driver.AdvanceClock(2000);
  EXPECT_EQ(CurrentCaret().HideCount, 1);
  EXPECT_EQ(Count(w, Bounds(0, 0, 10, 10), kBlack), 0) << "one hide is still open";
  ShowCaret(w);
  EXPECT_EQ(Count(w, Bounds(0, 0, 10, 10), kBlack), 5);
  EXPECT_FALSE(HideCaret(other));
}

TEST_F(Caret, GraySolidAndBitmapCaretsInvertTheirOwnPixels) {
  HWND w = Window();
  // Gray: every other pixel, starting with the top left one.
  CreateCaret(w, CARET_GRAY, 3, 2);
  ShowCaret(w);
  // The pattern shifts by one pixel between rows: row 0 inverts x 0 and 2, row 1 only x 1.
  EXPECT_EQ(Block(w, Bounds(0, 0, 3, 2)), (std::vector<COLORREF>{kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}));
  // Width and height 0 take the border metrics.
  CreateCaret(w, nullptr, 0, 0);
  EXPECT_EQ(Block(w, Bounds(0, 0, 3, 2)), std::vector<COLORREF>(6, kWhite)) << "the old caret went away cleanly";
  EXPECT_EQ(CurrentCaret().Width, GetSystemMetrics(SM_CXBORDER));
  EXPECT_EQ(CurrentCaret().Height, GetSystemMetrics(SM_CYBORDER));
  // A bitmap gives its size; its white pixels invert, black ones leave the window alone.
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  TRect all = Rect(0, 0, 2, 2), first = Rect(1, 0, 2, 1);
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  FillRect(dc, &first, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The bitmap is taken out of the DC before the DC is deleted and before the caret uses it.
  SelectObject(dc, old);
  DeleteDC(dc);
  // The 40 by 40 passed here is ignored in favour of the bitmap's 2 by 2.
  CreateCaret(w, bitmap, 40, 40);
  EXPECT_EQ(CurrentCaret().Width, 2);
  SetCaretPos(10, 10);
  ShowCaret(w);
  // With the caret at (10, 10), the bitmap's white pixel (1, 0) falls on (11, 10), the second
  // entry of the block.
  EXPECT_EQ(Block(w, Bounds(10, 10, 2, 2)), (std::vector<COLORREF>{kWhite, kBlack, kWhite, kWhite}));
  DestroyCaret();
  EXPECT_EQ(Count(w, Bounds(0, 0, 20, 20), kBlack), 0);
  EXPECT_FALSE(DestroyCaret());
  // The caret does not own the bitmap; the test frees it once the caret that drew from it is gone.
  DeleteObject(bitmap);
}

TEST_F(Caret, PaintingFindsTheCaretTakenOffAndGetsItBackAfterwards) {
  HWND w = Window();
  CreateCaret(w, nullptr, 2, 4);
  SetCaretPos(10, 10);
  ShowCaret(w);
  // Neither black nor white, so the check below also fails if the paint handler never ran.
  COLORREF seenWhilePainting = 0x123456;
  TestHandler() = [&](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (m != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // Read between BeginPaint and EndPaint, while the caret must be off the screen.
    seenWhilePainting = TTestDriver::Pixel(hwnd, {10, 10});
    HBRUSH red = CreateSolidBrush(0x0000FF);
    TRect area = Rect(0, 0, 20, 20);
    FillRect(dc, &area, red);
    DeleteObject(red);
    EndPaint(hwnd, &ps);
    r = 0;
    return true;
  };
  InvalidateRect(w, nullptr, FALSE);
  Driver.RunUntilIdle();
  EXPECT_EQ(seenWhilePainting, kWhite) << "the window's own pixel, not the inverted one";
  // A COLORREF holds red in its lowest byte, so red is 0x0000FF and its inverse 0xFFFF00.
  EXPECT_EQ(TTestDriver::Pixel(w, {10, 10}), 0xFFFF00u) << "red inverted: the caret is back";
  // The caret covers x 10 and 11, so x 12 shows the plain fill.
  EXPECT_EQ(TTestDriver::Pixel(w, {12, 10}), 0x0000FFu);
  HideCaret(w);
  // The whole 20 by 20 area is red again, 400 pixels, so the caret was removed by restoring the
  // new content and not the old white.
  EXPECT_EQ(Count(w, Bounds(0, 0, 20, 20), 0x0000FF), 400);
}

TEST_F(Caret, TakingTheCaretOffRestoresThePixelsWhereItWasDrawn) {
  HWND top = Window(Bounds(0, 0, 200, 100));
  HWND child = Child(top, Bounds(10, 10, 50, 50));
  Driver.RunUntilIdle();
  CreateCaret(child, nullptr, 3, 3);
  ShowCaret(child);
  // Pixels are read through the parent, so the child's origin (10, 10) is added to the caret
  // position.
  EXPECT_EQ(Count(top, Bounds(10, 10, 3, 3), kBlack), 9);
  // The child moves without repainting; the caret comes off where it was drawn.
  SetWindowPos(child, nullptr, 100, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
  HideCaret(child);
  EXPECT_EQ(Count(top, Bounds(0, 0, 200, 100), kBlack), 0);
  ShowCaret(child);
  EXPECT_EQ(Count(top, Bounds(100, 10, 3, 3), kBlack), 9);
  // A caret partly outside the client area inverts only what is visible.
  SetCaretPos(48, 48);
  // The child is 50 by 50, so of a 3 by 3 caret at 48 only columns and rows 48 and 49 are visible:
  // 2 times 2 is 4. The count spans the parent, so the caret's former place must be clear too.
  EXPECT_EQ(Count(top, Bounds(0, 0, 200, 100), kBlack), 4);
  DestroyWindow(child);
  EXPECT_EQ(CurrentCaret().Window, nullptr) << "the caret goes with its window";
  EXPECT_FALSE(SetCaretPos(1, 1));
}

TEST_F(Caret, ScrollingTheWindowTakesTheCaretAlong) {
  HWND w = Window();
  ASSERT_TRUE(CreateCaret(w, nullptr, 2, 10));
  SetCaretPos(20, 30);
  ShowCaret(w);
  // Scrolling up by 12 moves the caret from y 30 to 18. Its inverted pixels must not be copied
  // along as window content, or the count over the whole client area would exceed 20.
  ScrollWindow(w, 0, -12, nullptr, nullptr);
  Driver.RunUntilIdle();
  TPoint p;
  GetCaretPos(&p);
  EXPECT_EQ(p, (TPoint{20, 18}));
  EXPECT_EQ(Count(w, Bounds(20, 18, 2, 10), kBlack), 20) << "drawn at its new place";
  EXPECT_EQ(Count(w, Bounds(0, 0, 100, 60), kBlack), 20) << "and nowhere else";

  TRect top = Bounds(0, 0, 100, 10);  // a scroll that leaves the caret's area alone
  // Only rows 0 to 9 scroll while the caret occupies rows 18 to 27, so its position must not
  // change.
  ScrollWindowEx(w, 0, 3, &top, &top, nullptr, nullptr, SW_INVALIDATE);
  GetCaretPos(&p);
  EXPECT_EQ(p, (TPoint{20, 18}));
  DestroyCaret();
}
